/*
 * Connects three buttons to the cat's walking and jumping, and completes the level when the fish
 * is dropped where its rectangle overlaps the cat's.
 */
#include "game/levels/catalogue/Level262.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/archetypes/AnimalMove.h"

using namespace zn;

ZN_REGISTER(Level262)

void Level262::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("cat", cat);
  v("fish", fish);
  v("leftBtn", leftBtn);
  v("rightBtn", rightBtn);
  v("jumpBtn", jumpBtn);
  v("moveSpeed", moveSpeed);
  v("jumpSpeed", jumpSpeed);
}

void Level262::Start() {
  LevelBasePage::Start();
  // Without a cat nothing is wired, so the handlers below can use it unchecked.
  if (!cat) return;
  if (leftBtn) leftBtn->onClick.AddListener(Callback<>([this] { cat->Moveto({-moveSpeed, 0}); }));
  if (rightBtn) rightBtn->onClick.AddListener(Callback<>([this] { cat->Moveto({moveSpeed, 0}); }));
  if (jumpBtn) jumpBtn->onClick.AddListener(Callback<>([this] { cat->JumpUp(); }));
  // The jump offsets are handed over once, here, while moveSpeed is read at each click. A later
  // change to jumpSpeed therefore does not reach the cat.
  cat->jumpUpOffset = {0, jumpSpeed};
  cat->jumpDownOffset = {0, -jumpSpeed};
  // The overlap is tested when the drag ends, so merely passing over the cat does not win.
  if (fish)
    fish->onEndDrag += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
      RectTransform* f = fish->rectTransform();
      if (f && cat->rectTransform() && RectTransformExtensions::IsRectTransformOverlap(f, cat->rectTransform()))
        Completion({});
    });
}

// Clears the won flag itself: the base restart is not called.
void Level262::Refresh() {
  isLevelComplete = false;
  if (cat) cat->Refresh();
}
