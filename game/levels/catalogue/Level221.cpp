/*
 * Lets the player drag a magnifier whose lens, a separate rectangle, finds the bug by overlapping
 * it. Start records the lens's offset from the magnifier, and both Update and Dragged apply it to
 * keep the two together. Dragged also starts the growth once the magnifier is clear of the clock,
 * and ends the level when the lens meets the bug. Clicks on the buttons or on the magnifier itself
 * count as wrong.
 */
#include "game/levels/catalogue/Level221.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level221)

void Level221::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btns", btns);
  v("bugRect", bugRect);
  v("dragMove", dragMove);
  v("bugFoundImg", bugFoundImg);
  v("glassesRect", glassesRect);
  v("clockRect", clockRect);
  v("_isBigger", _isBigger);
  v("_glassOffset", _glassOffset);
}

void Level221::Start() {
  LevelBasePage::Start();
  for (auto& b : btns)
    if (b) b->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
  if (!dragMove) return;
  // With the magnifier at x = 100 and the lens at x = 130, the offset is 30, and a drag to 200
  // puts the lens at 230.
  if (glassesRect) _glassOffset = glassesRect->position() - dragMove->transform()->position();
  dragMove->onPointerClick =
      CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { ShowErrorWithMousePosition(false); });
  dragMove->onDragMoved = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Dragged(); });
}

void Level221::Update() {
  if (dragMove && glassesRect) glassesRect->SetPosition(dragMove->transform()->position() + _glassOffset);
}

void Level221::Dragged() {
  if (isLevelComplete || !dragMove) return;
  RectTransform* glass = dragMove->rectTransform();
  // _isBigger lets the growth start only once per try; without it, each drag event away from the
  // clock would start another tween.
  if (!_isBigger && clockRect && !RectTransformExtensions::IsRectTransformOverlap(glass, clockRect.get())) {
    _isBigger = true;
    Tweens::Scale(dragMove->transform(), 1, 0.3f);
  }
  // The lens is placed each frame; test it where it stands after this step.
  if (glassesRect) glassesRect->SetPosition(dragMove->transform()->position() + _glassOffset);
  if (bugRect && glassesRect && RectTransformExtensions::IsRectTransformOverlap(bugRect.get(), glassesRect.get())) {
    if (bugFoundImg) bugFoundImg->gameObject()->SetActive(true);
    // Dragging is switched off at the win and back on in Refresh.
    dragMove->enableDragMove = false;
    Completion({});
  }
}

void Level221::Refresh() {
  LevelBasePage::Refresh();
  if (dragMove) {
    // The growth tween must go before the small scale is set, or it would carry on enlarging the
    // magnifier.
    Tweens::Kill(dragMove->transform());
    dragMove->transform()->SetLocalScale({kSmallScale, kSmallScale, 1});
    dragMove->Return2OriginPos();
    dragMove->enableDragMove = true;
  }
  if (bugFoundImg) bugFoundImg->gameObject()->SetActive(false);
  _isBigger = false;
}
