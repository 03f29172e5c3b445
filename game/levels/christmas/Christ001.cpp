/*
 * Moves puzzle blocks by setting velocities on their physics bodies and decides when the gift box
 * has reached the exit. A block is dynamic only while dragged; on release it turns kinematic and
 * snaps to the nearest grid point. The door forwards its contacts to the level through the static
 * instance, and the level checks them, completes and locks the gift box. Refresh undoes the lock,
 * the tip's removals and all moves, using the start positions each block recorded in Start.
 */
#include "game/levels/christmas/Christ001.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(Christ001)
ZN_REGISTER(Christ001KlotskiBlock)
ZN_REGISTER(Christ001OutDoor)
ZN_REGISTER(Christ001ImageHide)
ZN_REGISTER(Christ001PointGizmo)

namespace {

Vec3 PointerWorld(const PointerEventData& e) { return Camera::main()->ScreenToWorldPoint(e.position); }

}  // namespace

// ---- the level ----------------------------------------------------------------------------------

void Christ001::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("giftBox", giftBox);
  v("_allKlotskiBlocks", _allKlotskiBlocks);
}

void Christ001::Methods(MethodRegistrar<Christ001>& r) { r.Add("RemoveBlock", &Christ001::RemoveBlock); }

void Christ001::Awake() {
  ChristBaseLevel::Awake();
  instance = this;
}

void Christ001::OnDestroy() {
  // Clears the reference only if it is still this level's, so a newer level that has already taken
  // it over stays reachable.
  if (instance.get() == this) instance = nullptr;
  ChristBaseLevel::OnDestroy();
}

void Christ001::Start() {
  ChristBaseLevel::Start();
  _allKlotskiBlocks.clear();
  for (Christ001KlotskiBlock* b : gameObject()->GetComponentsInChildren<Christ001KlotskiBlock>())
    _allKlotskiBlocks.push_back(b);
}

void Christ001::RemoveBlock() {
  for (auto& ref : _allKlotskiBlocks) {
    Christ001KlotskiBlock* b = ref.get();
    // The block is hidden, not destroyed, and stays in the list, so each further tip takes the
    // next active one and Refresh can bring them all back.
    if (!b || b == giftBox.get() || !b->gameObject()->activeSelf()) continue;
    b->gameObject()->SetActive(false);
    return;
  }
}

void Christ001::OnDoorTouched(GameObject* other, Transform* door) {
  Christ001KlotskiBlock* gift = giftBox.get();
  // Contacts repeat on every physics step, so the isLevelComplete test keeps a won level from
  // being completed again.
  if (!gift || other != gift->gameObject() || isLevelComplete) return;
  // With the door at y 0, a gift box at y 8 passes and one at y 12 does not. Both heights are
  // local, so the two must share a parent space.
  if (std::abs(door->localPosition().y - gift->transform()->localPosition().y) > kDoorTolerance) return;
  Completion({0, 0, 0});
  // Locks the block before the tween starts, so neither a drag still in progress nor leftover
  // velocity works against the move to the door.
  gift->OnLevelCompletion();
  Tweens::Move(gift->transform(), door->position(), 0.1f);
}

void Christ001::Refresh() {
  ChristBaseLevel::Refresh();
  for (auto& ref : _allKlotskiBlocks) {
    Christ001KlotskiBlock* b = ref.get();
    if (!b) continue;
    // A tween to the door that is still running would pull the block away again after its reset.
    Tweens::Kill(b->transform());
    b->Return2OriginPos();
    b->gameObject()->SetActive(true);
    b->isLevelCompletion = false;
  }
}

// ---- a block ------------------------------------------------------------------------------------

void Christ001KlotskiBlock::Fields(FieldVisitor& v) {
  v("gridTrans", gridTrans);
  v("isLevelCompletion", isLevelCompletion);
  v("_moveSpeed", _moveSpeed);
  v("_lastMousePos", _lastMousePos);
  v("_currentPos", _currentPos);
  v("_rigidbody", _rigidbody);
  v("_originPos", _originPos);
  v("_gridList", _gridList);
}

void Christ001KlotskiBlock::Methods(MethodRegistrar<Christ001KlotskiBlock>& r) {
  r.Add("Return2OriginPos", &Christ001KlotskiBlock::Return2OriginPos)
      .Add("OnLevelCompletion", &Christ001KlotskiBlock::OnLevelCompletion);
}

void Christ001KlotskiBlock::Start() {
  // World position, taken before any drag; Return2OriginPos relies on it.
  _originPos = _currentPos = transform()->position();
  _rigidbody = GetComponent<Rigidbody2D>();
  _gridList.clear();
  // The points are copied once as world positions, so moving the grid later does not move the snap
  // targets.
  if (Transform* g = gridTrans.get())
    for (int i = 0; i < g->childCount(); ++i) _gridList.push_back(g->GetChild(i)->position().xy());
}

void Christ001KlotskiBlock::OnBeginDrag(PointerEventData& e) {
  if (isLevelCompletion) return;
  // Starts from where the press began, not from the current pointer, so the distance moved before
  // the drag was recognised counts in the first step.
  _lastMousePos = Camera::main()->ScreenToWorldPoint(e.pressPosition);
  if (Rigidbody2D* rb = _rigidbody.get()) rb->SetBodyType(RigidbodyType2D::Dynamic);
}

void Christ001KlotskiBlock::OnDrag(PointerEventData& e) {
  if (isLevelCompletion) return;
  Vec3 p = PointerWorld(e);
  // A pointer step of 0.1 gives a speed of 5 at the default factor 50; a step of 0.3 gives 15,
  // which is cut to 10 below. Setting velocity instead of position lets the physics engine stop
  // the block at its neighbours.
  Vec3 v = (p - _lastMousePos) * _moveSpeed;
  if (Rigidbody2D* rb = _rigidbody.get())
    rb->SetVelocity({std::clamp(v.x, -kMaxSpeed, kMaxSpeed), std::clamp(v.y, -kMaxSpeed, kMaxSpeed)});
  _lastMousePos = p;
  Transform* t = transform();
  Vec3 local = t->localPosition();
  Vec3 clamped{std::clamp(local.x, -kLimitX, kLimitX), std::clamp(local.y, -kLimitY, kLimitY), local.z};
  if (clamped.x != local.x || clamped.y != local.y) {
    t->SetLocalPosition(clamped);
    // The body is moved along with the transform, so the two agree on the clamped place.
    if (Rigidbody2D* rb = _rigidbody.get()) rb->SetPosition(t->position().xy());
  }
}

void Christ001KlotskiBlock::OnEndDrag(PointerEventData&) {
  // If the level was won in mid-drag, OnLevelCompletion has already put the block to rest, and
  // snapping would pull it off its way to the door.
  if (isLevelCompletion) return;
  Rest();
  Vec3 pos = transform()->position();
  int i = NearestPoint(_gridList, pos.xy());
  // Without grid points the block stays where it was dropped.
  if (i < 0) return;
  Vec3 snap{_gridList[size_t(i)].x, _gridList[size_t(i)].y, 0};
  if (Rigidbody2D* rb = _rigidbody.get()) rb->SetPosition(snap.xy());
  transform()->SetPosition(snap);
  _currentPos = snap;
}

int Christ001KlotskiBlock::NearestPoint(const std::vector<Vec2>& points, Vec2 p) {
  int best = -1;
  float bestD = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    float d = (points[i] - p).SqrLength();
    // Squared distances order the points just as true ones do, without a root. The strict
    // comparison keeps the earlier of two equal points: for (0,0) and (2,0), p at (1,0) gives
    // index 0.
    if (best < 0 || d < bestD) {
      best = int(i);
      bestD = d;
    }
  }
  return best;
}

void Christ001KlotskiBlock::Rest() {
  if (Rigidbody2D* rb = _rigidbody.get()) {
    // A kinematic body is not pushed by others, so resting blocks act as walls for the one being
    // dragged.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({0, 0});
  }
}

void Christ001KlotskiBlock::Return2OriginPos() {
  Rest();
  if (Rigidbody2D* rb = _rigidbody.get()) rb->SetPosition(_originPos.xy());
  transform()->SetPosition(_originPos);
  _currentPos = _originPos;
}

void Christ001KlotskiBlock::OnLevelCompletion() {
  isLevelCompletion = true;
  Rest();
}

// ---- the door and the helpers ---------------------------------------------------------------------

void Christ001OutDoor::OnTriggerStay2D(Collider2D* other) {
  if (Christ001* level = Christ001::instance.get(); level && other) level->OnDoorTouched(other->gameObject(), transform());
}

// Handles solid contact just as the method above handles trigger overlap, so the door works with
// either kind of collider.
void Christ001OutDoor::OnCollisionStay2D(const Collision2D& c) {
  if (Christ001* level = Christ001::instance.get()) level->OnDoorTouched(c.gameObject, transform());
}

void Christ001ImageHide::Fields(FieldVisitor& v) { v("img", img); }

void Christ001ImageHide::Awake() {
  // A reference to an image on some other object is replaced, so only this object's own image is
  // made transparent.
  if (!img || img->gameObject() != gameObject()) img = GetComponent<Image>();
  if (Image* i = img.get()) i->SetAlpha(0);
}
