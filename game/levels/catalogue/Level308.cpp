/*
 * Decides the apple tap by whether either leg still overlaps deskBottom. The end of a leg drag
 * tests both legs again and sets _step to 0 or 1, so putting a leg back under undoes the progress.
 * The tap wins at 1; at 0 it fails and sets -1, which blocks further taps until the delayed
 * Refresh.
 */
#include "game/levels/catalogue/Level308.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level308)

void Level308::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("appleBtn", appleBtn);
  v("hammer", hammer);
  v("deskLeg1", deskLeg1);
  v("deskLeg2", deskLeg2);
  v("deskBottom", deskBottom);
  v("human", human);
  v("_step", _step);
}

void Level308::Start() {
  LevelBasePage::Start();
  if (human) human->SetActive(false);
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  for (DragMoveEventTrigger* leg : {deskLeg1.get(), deskLeg2.get()})
    if (leg) leg->onEndDrag = Slot([this](PointerEventData&) {
      // Without this, a leg dropped during the wait after a mistake could set _step to 1 and let
      // the next tap win before Refresh.
      if (_step == -1) return;
      bool under = false;
      for (DragMoveEventTrigger* l : {deskLeg1.get(), deskLeg2.get()})
        under = under || (l && RectTransformExtensions::Overlaps(l->rectTransform(), deskBottom.get()));
      _step = under ? 0 : 1;
    });
  if (appleBtn) appleBtn->onClick.AddListener(Callback<>([this] { TakeApple(); }));
}

void Level308::TakeApple() {
  if (_step == 1) {
    Completion({});
  } else if (_step == 0) {
    _step = -1;
    ShowError({});
    After([this] { Refresh(); }, 1.0f);
    if (human) human->SetActive(true);
  }
}

void Level308::Refresh() {
  LevelBasePage::Refresh();
  _step = 0;
  if (human) human->SetActive(false);
  for (DragMoveEventTrigger* d : {deskLeg1.get(), deskLeg2.get(), hammer.get()})
    if (d) d->Return2OriginPos();
}
