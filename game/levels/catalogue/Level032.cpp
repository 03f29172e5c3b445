/*
 * Dropping the saw on the tree fells it towards the side the device leans to at that moment. A
 * fall to the left moves the snail and completes the level; a fall to the right shows an error.
 * _isTreeDown then blocks further drops until Refresh.
 */
#include "game/levels/catalogue/Level032.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level032)

void Level032::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("saw", saw);
  v("tree", tree);
  v("snail", snail);
  v("_isTreeDown", _isTreeDown);
}

void Level032::Start() {
  LevelBasePage::Start();
  if (saw) saw->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Drop(); });
}

bool Level032::LeansLeft() {
  // Either reading is enough: an x of -0.6 counts as left, while -0.4 does so only in
  // landscape-left.
  return Input::deviceOrientation() == DeviceOrientation::LandscapeLeft || Input::acceleration().x <= -0.5f;
}

void Level032::Drop() {
  if (_isTreeDown || !saw || !tree) return;
  // One drop per attempt, also a miss: the saw is blunt until the level restarts.
  _isTreeDown = true;
  if (!RectTransformExtensions::IsRectTransformOverlap(saw->rectTransform(), tree.get())) return;
  if (LeansLeft()) {
    Tweens::LocalRotate(tree.get(), {0, 0, 90}, 1).OnComplete([this] {
      if (!snail) {
        Completion({});
        return;
      }
      // Completion waits for the snail's move; without a snail it follows the fall directly.
      Tweens::LocalMoveX(snail.get(), 280, 0.5f).OnComplete([this] { Completion({}); });
    });
  } else {
    Tweens::LocalRotate(tree.get(), {0, 0, -90}, 1).OnComplete([this] { ShowError({}); });
  }
}

void Level032::Refresh() {
  LevelBasePage::Refresh();
  if (tree) {
    // A fall still running would go on turning the tree after the reset, so it is stopped first.
    Tweens::Kill(tree.get());
    tree->SetLocalEulerAngles({0, 0, 0});
  }
  if (saw) saw->Return2OriginPos();
  _isTreeDown = false;
}
