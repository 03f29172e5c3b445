/*
 * Gives one dish in a sum puzzle a price that depends on whether the bread lies on it: 12 with, 2
 * without. Price builds a helper from the current fields, and a drop lets it decide the new state,
 * which is stored in _isBreadOnDish.
 */
#include "game/levels/catalogue/Level104.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level104)

namespace {
constexpr int kOn = 12;
constexpr int kOff = 2;
constexpr int kItemButton = 0;
}  // namespace

void Level104::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("breadDM", breadDM);
  v("dishAttr", dishAttr);
  v("dishTrans", dishTrans);
  v("dishPriceText", dishPriceText);
  v("_isBreadOnDish", _isBreadOnDish);
}

PieceOnItemPrice Level104::Price() {
  return {breadDM.get(), dishTrans.get(), dishAttr.get(), dishPriceText.get(), kOn, kOff, _isBreadOnDish};
}

void Level104::Start() {
  SumClickLevel::Start();
  if (!breadDM) return;
  breadDM->onDragEnd = CallbackSlot<>::CallbackType([this] {
    PieceOnItemPrice p = Price();
    p.Dropped();
    // The helper is a local, so its result has to be kept in the field for the next Price call.
    _isBreadOnDish = p.isOn;
  });
  // A tap on the bread where it lies is a tap on the dish under it.
  breadDM->onClick = CallbackSlot<>::CallbackType([this] {
    if (_isBreadOnDish) OnTap(kItemButton);
  });
}

void Level104::Refresh() {
  SumClickLevel::Refresh();
  if (breadDM) breadDM->Return2OriginPos();
  PieceOnItemPrice p = Price();
  // The level starts over with the bread on the dish, so helper and field are both set to that
  // state.
  p.Set(true);
  _isBreadOnDish = true;
}
