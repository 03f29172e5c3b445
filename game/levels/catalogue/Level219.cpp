/*
 * Runs a race between putting out fires and walking into them. A long press shrinks a fire, and
 * the end of each shrink adds to _fireOutCount, which wins on reaching the size of the list.
 * Meanwhile Update checks the snowman against the fires each frame, and a touch sets _isDead,
 * swaps in the dead picture and leads to Refresh.
 */
#include "game/levels/catalogue/Level219.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/PressTriggers.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/common/WalkingAnimal.h"

using namespace zn;

ZN_REGISTER(Level219)

void Level219::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("snowMan", snowMan);
  v("snowManDead", snowManDead);
  v("leftBtn", leftBtn);
  v("rightBtn", rightBtn);
  v("jumpBtn", jumpBtn);
  v("fires", fires);
  v("_moveSpeed", _moveSpeed);
  v("_jumpSpeed", _jumpSpeed);
  v("_fireOutCount", _fireOutCount);
  v("_isDead", _isDead);
}

void Level219::Start() {
  LevelBasePage::Start();
  if (snowMan)
    WireWalkingAnimal(snowMan.get(), leftBtn.get(), rightBtn.get(), jumpBtn.get(),
                      {_moveSpeed, {0, _jumpSpeed}, {0, -_jumpSpeed}, -370, 370});
  for (auto& f : fires) {
    if (!f) continue;
    LongPressEventTrigger* fire = f.get();
    fire->onLongPress = CallbackSlot<>::CallbackType([this, fire] {
      Tweens::Scale(fire->transform(), 0, 0.3f).OnComplete([this] {
        // A shrink may end after the snowman has died or the level is won, and then it must not
        // count.
        if (isLevelComplete || _isDead) return;
        // With four fires, the fourth finished shrink brings the count to 4 and wins.
        if (++_fireOutCount >= int(fires.size())) Completion({});
      });
    });
  }
}

void Level219::Update() {
  if (isLevelComplete || _isDead || !snowMan) return;
  for (auto& f : fires) {
    // A fire shrunk to a tenth of its width or less can be walked through, even before its tween
    // ends.
    if (!f || f->transform()->localScale().x <= 0.1f) continue;
    if (!RectTransformExtensions::IsRectTransformOverlap(f->rectTransform(), snowMan->rectTransform())) continue;
    _isDead = true;
    snowMan->gameObject()->SetActive(false);
    if (snowManDead) {
      // The dead picture takes the snowman's place, 27.5 units lower; both are local positions, so
      // the two need the same parent space.
      snowManDead->transform()->SetLocalPosition(snowMan->transform()->localPosition() - Vec3{0, 27.5f, 0});
      snowManDead->gameObject()->SetActive(true);
    }
    ShowError({});
    After([this] { Refresh(); }, 0.5f);
    return;
  }
}

void Level219::Refresh() {
  LevelBasePage::Refresh();
  if (snowMan) {
    snowMan->gameObject()->SetActive(true);
    snowMan->Refresh();
  }
  for (auto& f : fires) {
    if (!f) continue;
    // A shrink left running would go on scaling the fire down after the reset below.
    Tweens::Kill(f->transform());
    f->ResetFinish();
    f->transform()->SetLocalScale({1, 1, 1});
  }
  if (snowManDead) snowManDead->gameObject()->SetActive(false);
  _isDead = false;
  _fireOutCount = 0;
}
