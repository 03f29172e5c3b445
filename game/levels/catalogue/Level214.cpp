/*
 * Lets the player walk and jump the cat with buttons until the device is turned over or Space is
 * pressed, which starts a one-second tween of the cat. Update starts that tween, and its per-frame
 * callback tests for the fish and wins on contact. If the tween completes instead, the error is
 * shown and Refresh follows a second later. _isFalling ties these together, blocking a second fall
 * until Refresh clears it.
 */
#include "game/levels/catalogue/Level214.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/common/WalkingAnimal.h"

using namespace zn;

ZN_REGISTER(Level214)

void Level214::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("cat", cat);
  v("fish", fish);
  v("leftBtn", leftBtn);
  v("rightBtn", rightBtn);
  v("jumpBtn", jumpBtn);
  v("_moveSpeed", _moveSpeed);
  v("_jumpSpeed", _jumpSpeed);
  v("_isFalling", _isFalling);
}

void Level214::Start() {
  LevelBasePage::Start();
  if (!cat) return;
  WireWalkingAnimal(cat.get(), leftBtn.get(), rightBtn.get(), jumpBtn.get(),
                    {_moveSpeed, {0, _jumpSpeed}, {0, -_jumpSpeed}, -370, 370});
  cat->correctAction = CallbackSlot<>::CallbackType([this] { Completion({}); });
}

void Level214::Update() {
  if (isLevelComplete || _isFalling || !cat) return;
  if (Input::deviceOrientation() != DeviceOrientation::PortraitUpsideDown && !Input::GetKeyDown(KeyCode::Space))
    return;
  _isFalling = true;
  // The walking component is switched off first because the tween is about to drive the same
  // transform.
  cat->SetEnabled(false);
  Transform* t = cat->transform();
  Tween fall = Tweens::LocalMoveY(t, 500, 1);
  // The lambda holds its own copy of the tween handle, and mutable lets it call Kill on that copy.
  fall.OnUpdate([this, fall]() mutable {
    if (isLevelComplete || !fish || !cat) return;
    if (RectTransformExtensions::IsRectTransformOverlap(cat->rectTransform(), fish.get())) {
      fall.Kill();
      Completion({});
    }
  });
  fall.OnComplete([this] {
    ShowError({});
    After([this] { Refresh(); }, 1);
  });
}

void Level214::Refresh() {
  LevelBasePage::Refresh();
  if (cat) cat->Refresh();
  _isFalling = false;
}
