/*
 * Runs a sum-tap level in which one item's price depends on whether a draggable piece lies on it.
 * Each use builds a short-lived PieceOnItemPrice from the fields, and _isCandyInGroup carries the
 * state from one use to the next.
 */
#include "game/levels/catalogue/Level106.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level106)

namespace {
constexpr int kOn = 3;
constexpr int kOff = 2;
constexpr int kItemButton = 2;
}  // namespace

void Level106::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("candyDM", candyDM);
  v("groupAttr", groupAttr);
  v("groupTrans", groupTrans);
  v("groupPriceText", groupPriceText);
  v("_isCandyInGroup", _isCandyInGroup);
}

PieceOnItemPrice Level106::Price() {
  return {candyDM.get(), groupTrans.get(), groupAttr.get(), groupPriceText.get(), kOn, kOff, _isCandyInGroup};
}

void Level106::Start() {
  SumClickLevel::Start();
  if (!candyDM) return;
  candyDM->onDragEnd = CallbackSlot<>::CallbackType([this] {
    PieceOnItemPrice p = Price();
    p.Dropped();
    // The helper is a local copy, so its result must be stored here, or the next drop and the tap
    // handler below would work from the old state.
    _isCandyInGroup = p.isOn;
  });
  // A tap on the candy where it lies is a tap on the group under it.
  candyDM->onClick = CallbackSlot<>::CallbackType([this] {
    if (_isCandyInGroup) OnTap(kItemButton);
  });
}

void Level106::Refresh() {
  SumClickLevel::Refresh();
  if (candyDM) candyDM->Return2OriginPos();
  PieceOnItemPrice p = Price();
  p.Set(true);
  _isCandyInGroup = true;
}
