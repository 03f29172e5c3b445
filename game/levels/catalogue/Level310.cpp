/*
 * Runs a two-state puzzle kept in _step: 0 at first, 1 once the hammer has been dropped on the
 * human. Start wires the drop and the button, TakeApple reads the state to choose between win and
 * error, and Refresh brings back state 0 with the pieces in place.
 */
#include "game/levels/catalogue/Level310.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level310)

void Level310::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("appleBtn", appleBtn);
  v("hammer", hammer);
  v("deskLeg1", deskLeg1);
  v("deskLeg2", deskLeg2);
  v("human", human);
  v("_step", _step);
}

void Level310::Start() {
  LevelBasePage::Start();
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  if (hammer) hammer->onEndDrag = Slot([this](PointerEventData&) {
    // A drop counts only while the human is still showing; once hidden, further drops change
    // nothing until Refresh.
    if (!human || !human->gameObject()->activeSelf()) return;
    if (!RectTransformExtensions::Overlaps(hammer->rectTransform(), human.get())) return;
    _step = 1;
    human->gameObject()->SetActive(false);
  });
  if (appleBtn) appleBtn->onClick.AddListener(Callback<>([this] { TakeApple(); }));
}

void Level310::TakeApple() {
  if (_step == 1)
    CompletionWithMousePosition();
  else if (_step == 0)
    ShowError({});
}

void Level310::Refresh() {
  LevelBasePage::Refresh();
  _step = 0;
  // A piece that is not set is skipped, so the others still go home.
  for (DragMoveEventTrigger* d : {hammer.get(), deskLeg1.get(), deskLeg2.get()})
    if (d) d->Return2OriginPos();
  if (human) human->gameObject()->SetActive(true);
}
