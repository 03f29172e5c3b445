/*
 * Runs a walking level in which turning the device over separates the head from the cat and sends
 * the fish moving. Start records where the fish and head stand, Update detaches the head and
 * starts the fish's tween, and the tween's callback wins once the two overlap. A tween that
 * completes shows the error and calls Refresh a second later, which puts the recorded arrangement
 * back.
 */
#include "game/levels/catalogue/Level215.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/common/WalkingAnimal.h"

using namespace zn;

ZN_REGISTER(Level215)

void Level215::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("cat", cat);
  v("catHead", catHead);
  v("fish", fish);
  v("leftBtn", leftBtn);
  v("rightBtn", rightBtn);
  v("jumpBtn", jumpBtn);
  v("_moveSpeed", _moveSpeed);
  v("_jumpSpeed", _jumpSpeed);
  v("_isFalling", _isFalling);
  v("_fishOriginPos", _fishOriginPos);
  v("_catHeadOriginPos", _catHeadOriginPos);
}

void Level215::Start() {
  LevelBasePage::Start();
  // World positions are recorded because the head changes parent during a try, and a local
  // position would mean another place under the new parent.
  if (fish) _fishOriginPos = fish->position();
  if (catHead) _catHeadOriginPos = catHead->position();
  if (cat)
    WireWalkingAnimal(cat.get(), leftBtn.get(), rightBtn.get(), jumpBtn.get(),
                      {_moveSpeed, {0, _jumpSpeed}, {0, -_jumpSpeed}, -370, 370});
}

void Level215::Update() {
  if (isLevelComplete || _isFalling || !cat || !fish || !catHead) return;
  if (Input::deviceOrientation() != DeviceOrientation::PortraitUpsideDown && !Input::GetKeyDown(KeyCode::Space))
    return;
  _isFalling = true;
  cat->SetEnabled(false);
  // Under the cat's own parent the head becomes the cat's sibling and no longer follows its
  // transform.
  catHead->SetParent(cat->transform()->parent(), true);
  Tween fall = Tweens::LocalMoveY(fish.get(), 500, 1);
  fall.OnUpdate([this, fall]() mutable {
    if (isLevelComplete || !fish || !catHead) return;
    if (RectTransformExtensions::IsRectTransformOverlap(catHead.get(), fish.get())) {
      fall.Kill();
      Completion({});
    }
  });
  fall.OnComplete([this] {
    ShowError({});
    After([this] { Refresh(); }, 1);
  });
}

void Level215::Refresh() {
  LevelBasePage::Refresh();
  if (cat) cat->Refresh();
  _isFalling = false;
  if (fish) {
    // Killed before the position is restored, since a tween still running would write the fish's y
    // again.
    Tweens::Kill(fish.get());
    fish->SetPosition(_fishOriginPos);
  }
  if (catHead && cat) {
    catHead->SetParent(cat->transform(), true);
    // Written after the change of parent, so the recorded world place is what finally holds.
    catHead->SetPosition(_catHeadOriginPos);
  }
}
