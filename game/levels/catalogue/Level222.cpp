/*
 * Wins as soon as the dragged ring overlaps the boy, without waiting for the finger to lift. The
 * ring is then hidden and the saved picture shown, and Refresh reverses both. Clicks on the listed
 * buttons or on the ring show an error at the pointer.
 */
#include "game/levels/catalogue/Level222.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level222)

void Level222::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btns", btns);
  v("boy", boy);
  v("liftRing", liftRing);
  v("savedBoy", savedBoy);
}

void Level222::Start() {
  LevelBasePage::Start();
  for (auto& b : btns)
    if (b) b->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
  if (!liftRing) return;
  liftRing->onPointerClick =
      CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { ShowErrorWithMousePosition(false); });
  liftRing->onDragMoved = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    // Drag events can keep coming after the win, so a completed level is left alone here.
    if (isLevelComplete || !boy) return;
    if (!RectTransformExtensions::IsRectTransformOverlap(liftRing->rectTransform(), boy.get())) return;
    liftRing->gameObject()->SetActive(false);
    if (savedBoy) savedBoy->gameObject()->SetActive(true);
    Completion({});
  });
}

void Level222::Refresh() {
  LevelBasePage::Refresh();
  if (liftRing) {
    // The ring goes home and is shown again, since a won try leaves it hidden.
    liftRing->Return2OriginPos();
    liftRing->gameObject()->SetActive(true);
  }
  if (savedBoy) savedBoy->gameObject()->SetActive(false);
}
