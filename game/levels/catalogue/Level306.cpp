/*
 * Judges the apple tap by _step: 0 at the start, 1 once twig1 has been dropped on twig2, and -1
 * during the wait after a wrong tap. The tap wins at 1, fails at 0 and does nothing at -1. Refresh
 * returns to 0 and undoes the placement.
 */
#include "game/levels/catalogue/Level306.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level306)

void Level306::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("door2", door2);
  v("appleBtn", appleBtn);
  v("twig1", twig1);
  v("twig2", twig2);
  v("hammer", hammer);
  v("_step", _step);
}

void Level306::Start() {
  LevelBasePage::Start();
  if (door2) door2->SetActive(false);
  // twig2 serves as a hidden marker: its rectangle and position are read, but this class does not
  // activate it.
  if (twig2) twig2->gameObject()->SetActive(false);
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  if (twig1) twig1->onEndDrag = Slot([this](PointerEventData&) {
    if (!twig2 || _step != 0 || !RectTransformExtensions::Overlaps(twig1->rectTransform(), twig2.get())) return;
    _step = 1;
    // With dragging off, the twig stays where it is snapped for as long as _step is 1.
    twig1->enableDragMove = false;
    twig1->transform()->SetLocalPosition(twig2->localPosition());
  });
  if (appleBtn) appleBtn->onClick.AddListener(Callback<>([this] { TakeApple(); }));
}

void Level306::TakeApple() {
  if (_step == 1) {
    CompletionWithMousePosition();
  } else if (_step == 0) {
    if (door2) door2->SetActive(true);
    ShowError({});
    _step = -1;
    After([this] { Refresh(); }, 1.0f);
  }
}

void Level306::Refresh() {
  LevelBasePage::Refresh();
  _step = 0;
  if (door2) door2->SetActive(false);
  if (twig2) twig2->gameObject()->SetActive(false);
  if (twig1) {
    twig1->Return2OriginPos();
    twig1->enableDragMove = true;
  }
  if (hammer) hammer->Return2OriginPos();
}
