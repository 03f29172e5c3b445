/*
 * Runs a maze drag in which a physics body follows the pointer and each contact decides the
 * outcome. Update on the man steers the body, and both contact handlers end in collisionCallBack,
 * which the level points at OnManTouched. The goal completes the level, while anything else shows
 * an error and starts Refresh, which glides the man home with collider and dragging switched off.
 * _isDead spans that glide, so one failed run is reported once.
 */
#include "game/levels/christmas/Christ003.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BodyTween.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

using namespace zn;

ZN_REGISTER(Christ003)
ZN_REGISTER(Christ003Bread)

// ---- the level ----------------------------------------------------------------------------------

void Christ003::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("genger", genger);
  v("_isDead", _isDead);
  v("trap", trap);
}

void Christ003::Awake() {
  ChristBaseLevel::Awake();
  if (Christ003Bread* man = genger.get()) man->collisionCallBack = [this](bool ok) { OnManTouched(ok); };
}

void Christ003::OnManTouched(bool isSuccess) {
  if (isSuccess) {
    Completion({0, 0, 0});
    return;
  }
  if (_isDead) return;
  _isDead = true;
  // At the man, in the level's own units (he may sit in a container of the level).
  if (Christ003Bread* man = genger.get()) ShowError(transform()->InverseTransformPoint(man->transform()->position()));
  Refresh();
}

void Christ003::Refresh() {
  ChristBaseLevel::Refresh();
  Christ003Bread* man = genger.get();
  if (!man) return;
  // The way home is a straight line through the maze, so the collider stays off until he arrives
  // and the walls cannot report new touches.
  if (Collider2D* c = man->collider.get()) c->SetEnabled(false);
  man->enableDragMove = false;
  man->Return2OriginPos(kReturnSeconds).OnComplete([this] {
    // The man is looked up again because this runs kReturnSeconds later.
    if (Christ003Bread* m = genger.get()) {
      if (Collider2D* c = m->collider.get()) c->SetEnabled(true);
      m->enableDragMove = true;
    }
    _isDead = false;
  });
}

void Christ003::OnTipsDialogCloseWithTipsUsed() {
  for (auto& t : trap)
    if (GameObject* g = t.get()) g->SetActive(false);
}

// ---- the gingerbread man ----------------------------------------------------------------------------

void Christ003Bread::Fields(FieldVisitor& v) {
  v("enableDragMove", enableDragMove);
  v("rigidbody", rigidbody);
  v("collider", collider);
  v("rectTransform", rectTransform);
  v("offset", offset);
  v("hasOffset", hasOffset);
  v("originPos", originPos);
}

void Christ003Bread::Methods(MethodRegistrar<Christ003Bread>& r) {
  // The cast picks the overload without arguments; the bare name would be ambiguous.
  r.Add("Return2OriginPos", static_cast<void (Christ003Bread::*)()>(&Christ003Bread::Return2OriginPos));
}

void Christ003Bread::Awake() {
  rigidbody = GetComponent<Rigidbody2D>();
  collider = GetComponent<Collider2D>();
  rectTransform = gameObject()->rectTransform();
}

void Christ003Bread::Start() { originPos = transform()->position(); }

void Christ003Bread::Stop() {
  // Dropping the offset makes the next followed frame measure a new one from wherever the man then
  // is.
  hasOffset = false;
  if (Rigidbody2D* rb = rigidbody.get()) rb->SetVelocity({0, 0});
}

void Christ003Bread::Update() {
  if (!enableDragMove) return;
  if (!Input::GetMouseButton(0)) {
    Stop();
    return;
  }
  Vec3 world;
  if (!Camera::main()->ScreenPointToWorldPointInRectangle(rectTransform.get(), Input::mousePosition(), world)) return;
  if (!hasOffset) {
    // The first frame only records the grip, so he does not jump to the finger. With the pointer
    // at x 3 and the man at 1 the offset is 2, and moving the pointer to 3.1 aims him at 1.1.
    offset = world - transform()->position();
    hasOffset = true;
    return;
  }
  Rigidbody2D* rb = rigidbody.get();
  if (!rb) return;
  Vec2 from = rb->position(), aim = (world - offset).xy();
  Vec2 d = aim - from;
  float len = d.Length();
  // Shortens the step but keeps its direction: a distance of 0.6 is scaled by 0.4 to 0.24. A zero
  // length never gets here, so nothing is divided by zero.
  if (len > kMaxStep) aim = from + d * (kMaxStep / len);
  rb->MovePosition(aim);
}

void Christ003Bread::Touched(GameObject* other) {
  bool isSuccess = other && other->name() == kGoalName;
  if (collisionCallBack) collisionCallBack(isSuccess);
  // Runs after the callback, so a finger still held when dragging resumes is measured afresh from
  // the start position.
  Stop();
}

void Christ003Bread::OnCollisionEnter2D(const Collision2D& c) { Touched(c.gameObject); }
void Christ003Bread::OnTriggerEnter2D(Collider2D* other) { Touched(other ? other->gameObject() : nullptr); }

Tween Christ003Bread::Return2OriginPos(float duration) {
  Rigidbody2D* rb = rigidbody.get();
  if (!rb) return {};
  Tweens::Kill(rb);  // a restart during the walk home starts it afresh
  return BodyTweens::Move(rb, originPos.xy(), duration);
}

void Christ003Bread::Return2OriginPos() {
  if (Rigidbody2D* rb = rigidbody.get()) rb->SetPosition(originPos.xy());
  Stop();
}
