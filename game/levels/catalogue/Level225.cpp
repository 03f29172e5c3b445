/*
 * Runs a walking level with a trap: touching the trigger drops a block and takes the cat down with
 * it. Start wires the buttons and the cat's own outcomes, while Update watches for the trigger
 * and, once _isBlockDown is set, moves the cat itself. Refresh puts cat and block back and clears
 * that flag, which ends the fall.
 */
#include "game/levels/catalogue/Level225.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/common/WalkingAnimal.h"

using namespace zn;

ZN_REGISTER(Level225)

void Level225::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("cat", cat);
  v("fish", fish);
  v("perplexBlock", perplexBlock);
  v("perplexBlockTrigger", perplexBlockTrigger);
  v("leftBtn", leftBtn);
  v("rightBtn", rightBtn);
  v("jumpBtn", jumpBtn);
  v("_moveSpeed", _moveSpeed);
  v("_jumpSpeed", _jumpSpeed);
  v("_perplexOriginPos", _perplexOriginPos);
  v("_isBlockDown", _isBlockDown);
}

void Level225::Start() {
  LevelBasePage::Start();
  if (perplexBlock) _perplexOriginPos = perplexBlock->position();
  if (!cat) return;
  // The down offset keeps the jump's x and turns only y round: (50, 200) up becomes (50, -200)
  // down.
  WireWalkingAnimal(cat.get(), leftBtn.get(), rightBtn.get(), jumpBtn.get(),
                    {_moveSpeed, _jumpSpeed, {_jumpSpeed.x, -_jumpSpeed.y}, -360, 370});
  cat->correctAction = CallbackSlot<>::CallbackType([this] { Completion({}); });
  cat->errorAction = CallbackSlot<>::CallbackType([this] {
    ShowError({});
    After([this] { Refresh(); }, 0.3f);
  });
}

void Level225::Update() {
  if (!cat) return;
  Transform* t = cat->transform();
  if (_isBlockDown) {
    // The cat's component is disabled by now, so its fall is driven from here, scaled by frame
    // time.
    t->SetLocalPosition(t->localPosition() + Vec3{cat->jumpDownOffset * Time::deltaTime, 0});
  } else if (!isLevelComplete && perplexBlockTrigger &&
             RectTransformExtensions::IsRectTransformOverlap(cat->rectTransform(), perplexBlockTrigger.get())) {
    _isBlockDown = true;
    if (perplexBlock) Tweens::LocalMoveY(perplexBlock.get(), -750, 1);
    cat->SetEnabled(false);
    // The fall lasts a second before the error shows, and the restart comes half a second after
    // that.
    After(
        [this] {
          ShowError({});
          After([this] { Refresh(); }, 0.5f);
        },
        1);
  }
  const Vec3 p = t->localPosition();
  // Runs after either branch above, so a falling cat drifting right is held at kMaxX too.
  if (p.x > kMaxX) t->SetLocalPosition({kMaxX, p.y, p.z});
}

void Level225::Refresh() {
  LevelBasePage::Refresh();
  if (cat) cat->Refresh();
  if (perplexBlock) {
    // Without this, a block still dropping would be pulled away from the position restored below.
    Tweens::Kill(perplexBlock.get());
    perplexBlock->SetPosition(_perplexOriginPos);
  }
  _isBlockDown = false;
}
