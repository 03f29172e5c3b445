/*
 * Hooks the drag-end callbacks of movable pictures and decides on each release whether the goal is
 * met. Hits in the pair and target-zone levels glide into place for half a second and complete the
 * level when the tween ends, while leaving the screen completes it at once. Start or Awake records
 * home positions or installs the callbacks, and Refresh sends the pictures back. The overlap tests
 * compare local positions, so the pictures tested together need a common parent frame.
 */
#include "game/levels/archetypes/DragGoalLevels.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/common/HomePositions.h"
#include "game/levels/common/WrongTap.h"

using namespace zn;

ZN_REGISTER(DragNearLevel)
ZN_REGISTER(DragOutSceneLevel)
ZN_REGISTER(DragMovePosition)
ZN_REGISTER(EmptyLevel)

// ---- DragNearLevel ----

void DragNearLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMove1", dragMove1);
  v("dragMove1EnableDrag", dragMove1EnableDrag);
  v("dragMove2", dragMove2);
  v("dragMove2EnableDrag", dragMove2EnableDrag);
  v("endOffset", endOffset);
}

void DragNearLevel::Start() {
  LevelBasePage::Start();
  DragMove* a = dragMove1.get();
  DragMove* b = dragMove2.get();
  if (a) {
    a->enabelDrag = dragMove1EnableDrag;
    // Either picture may be the one dragged; the swapped arguments make the released one move to
    // the other.
    a->onDragEnd = Callback<>([this, a, b] { DropTest(a, b); });
  }
  if (b) {
    b->enabelDrag = dragMove2EnableDrag;
    b->onDragEnd = Callback<>([this, a, b] { DropTest(b, a); });
  }
}

void DragNearLevel::DropTest(DragMove* moved, DragMove* other) {
  if (!moved || !other) return;
  if (RectsOverlap(moved->rectTransform(), other->rectTransform())) {
    // The offset is added to the resting picture's place: at (100, 50, 0) with an endOffset of (0,
    // 20, 0), the moved one ends at (100, 70, 0).
    Vec3 to = other->transform()->localPosition() + endOffset;
    Tweens::LocalMove(moved->transform(), to, 0.5f).OnComplete([this] { Completion({}); });
  } else {
    ShowError({});
    Refresh();
  }
}

void DragNearLevel::Refresh() {
  LevelBasePage::Refresh();
  if (dragMove1) dragMove1->Return2OriginPos();
  if (dragMove2) dragMove2->Return2OriginPos();
}

// ---- DragOutSceneLevel ----

void DragOutSceneLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoveList", dragMoveList);
  v("positons", positons);
}

bool DragOutSceneLevel::IsOutOfScene(Vec3 local, float screenHeight) {
  // The half width is fixed at 375 and the half height follows the camera, so at a height of 1200
  // a y of 600 is already out. The position tested is the picture's own point and not its edges,
  // measured from its parent's origin.
  return std::fabs(local.x) >= 375 || std::fabs(local.y) >= screenHeight / 2;
}

void DragOutSceneLevel::Start() {
  LevelBasePage::Start();
  // Homes are taken before any drag can happen, for Refresh to put back.
  positons = CaptureHomes(dragMoveList);
  for (auto& d : dragMoveList) {
    if (d) d->onClick = WrongTapAtPointer(*this);
  }
  // The first entry is the one that can win; releasing any other picture is not tested here.
  if (!dragMoveList.empty() && dragMoveList[0])
    dragMoveList[0]->onDragEnd = Callback<>::Bind(this, &DragOutSceneLevel::OutTest);
}

void DragOutSceneLevel::OutTest() {
  DragMove* first = dragMoveList.empty() ? nullptr : dragMoveList[0].get();
  Camera* cam = Camera::main();
  if (!first || !cam) return;
  // A release inside the screen is no error: the picture just stays where it was dropped.
  if (IsOutOfScene(first->transform()->localPosition(), cam->layoutSize().y)) Completion({});
}

void DragOutSceneLevel::Refresh() {
  LevelBasePage::Refresh();
  RestoreHomes(dragMoveList, positons);
}

// ---- DragMovePosition ----

void DragMovePosition::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mStones", mStones);
  v("bottleMouse", bottleMouse);
  v("dragObject", dragObject);
  v("collisionRect", collisionRect);
  v("answerLoc", answerLoc);
  v("_orgVector3", _orgVector3);
}

void DragMovePosition::Awake() {
  LevelBasePage::Awake();
  if (dragObject) {
    // Kept as the place to which a missed drop glides back.
    _orgVector3 = dragObject->transform()->localPosition();
    dragObject->onDragEnd = Callback<>::Bind(this, &DragMovePosition::TargetTest);
  }
  for (auto& s : mStones)
    if (DragMove* stone = s.get()) stone->onDragEnd = Callback<>([this, stone] { StoneTest(stone); });
}

void DragMovePosition::TargetTest() {
  DragMove* d = dragObject.get();
  if (!d) return;
  // A missing collisionRect makes the overlap test fail, so every drop then counts as a miss.
  if (RectsOverlap(d->rectTransform(), collisionRect.get())) {
    // Without an answerLoc the tween leads to the present place, which still delays completion by
    // the half second.
    Vec3 to = answerLoc ? answerLoc->localPosition() : d->transform()->localPosition();
    Tweens::LocalMove(d->transform(), to, 0.5f).OnComplete([this] { Completion({}); });
  } else {
    // The error waits until the picture is back home.
    Tweens::LocalMove(d->transform(), _orgVector3, 0.5f).OnComplete([this] { ShowError({}); });
  }
}

void DragMovePosition::StoneTest(DragMove* stone) {
  if (!bottleMouse) return;
  Vec3 mouth = bottleMouse->localPosition();
  // Adding the parent's position brings the mouth into the frame of the bottle's parent, where it
  // can be compared with a stone's local position. Scale and rotation of the parent are not
  // accounted for.
  if (Transform* p = bottleMouse->parent()) mouth += p->localPosition();
  if (Vec3::Distance(stone->transform()->localPosition(), mouth) < 50) {
    float r = static_cast<float>(Random::Range(-30, 30));
    // The move is relative to the drop point: from (100, 200) with r at 10 the stone ends at (110,
    // 40). The random sideways part keeps stones from piling up on one spot.
    Tweens::LocalMove(stone->transform(), {r, -160, 0}, 0.2f).SetRelative();
  } else {
    stone->Return2OriginPos();
  }
}

void DragMovePosition::Refresh() {
  LevelBasePage::Refresh();
  for (auto& s : mStones)
    if (s) s->Return2OriginPos();
  if (dragObject) dragObject->Return2OriginPos();
}

// ---- EmptyLevel ----

void EmptyLevel::Start() {
  LevelBasePage::Start();
  // The button is looked up by name, and without it or its Button component no listener is
  // attached here.
  GameObject* skip = gameObject()->Find("Skip");
  if (Button* b = skip ? skip->GetComponent<Button>() : nullptr)
    b->onClick.AddListener(Callback<>([this] { Completion({}); }));
}
