/*
 * Implements props that each work alone and report through a slot or a message. ConnectLine reacts
 * to drag events, FirePoint and rotate run per frame, rotateLight runs per fixed step, and
 * ColliderUtil only answers physics contacts.
 */
#include "game/interaction/LevelProps.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/ComponentTool.h"

using namespace zn;

ZN_REGISTER(ConnectLine)
ZN_REGISTER(FirePoint)
ZN_REGISTER(rotate)
ZN_REGISTER(rotateLight)
ZN_REGISTER(ColliderUtil)

// ---- ConnectLine ----

void ConnectLine::Fields(FieldVisitor& v) {
  v("point", point);
  v("rect", rect);
  v("TriggerConnect", TriggerConnect);
  v("xMin", xMin);
  v("xMax", xMax);
  v("startDragx", startDragx);
  v("endDragx", endDragx);
}

void ConnectLine::Start() { rect = Component::rectTransform(); }

void ConnectLine::MovePointTo(PointerEventData& e) {
  if (!point) return;
  Transform* parent = transform()->parent();
  GameObject* plane = parent ? parent->gameObject() : gameObject();
  point->SetPosition(ComponentTool::getPointPos(plane, e));
}

// Both ends must lie strictly outside the middle band, on opposite sides. For a width of 100 the
// band is 40 wide, from -20 to 20: a swipe from -25 to 25 crosses, one from -25 to 15 does not.
// With a width of 0 any change of sign crosses.
bool ConnectLine::Crosses(float startX, float endX, float width) {
  float w = width * 0.4f;
  return (startX < -w / 2 && endX > w / 2) || (startX > w / 2 && endX < -w / 2);
}

void ConnectLine::OnBeginDrag(PointerEventData& e) {
  MovePointTo(e);
  if (point) startDragx = point->localPosition().x;
}

// The marker stays put during the drag, as the crossing rule needs only its first and last
// positions.
void ConnectLine::OnDrag(PointerEventData&) {}

void ConnectLine::OnEndDrag(PointerEventData& e) {
  MovePointTo(e);
  if (point) endDragx = point->localPosition().x;
  RectTransform* own = rect ? rect.get() : Component::rectTransform();
  float width = own ? own->rect().width : 0;
  if (Crosses(startDragx, endDragx, width)) TriggerConnect();
}

// ---- FirePoint ----

void FirePoint::Fields(FieldVisitor& v) {
  v("CallBackObj", CallBackObj);
  v("isFire", isFire);
  v("gyinfo", gyinfo);
}

void FirePoint::Start() {
  Input::SetGyroEnabled(true);
  go = true;
}

// Uses the transform itself as scratch space: it loads the attitude with x and y negated, tips it
// 90 degrees about the world's x axis and reads back the local z angle. The last call then drops x
// and y, leaving a pure turn about z.
void FirePoint::Update() {
  Vec3 e = Input::gyroAttitude().EulerAngles();
  Transform* t = transform();
  t->SetEulerAngles({-e.x, -e.y, e.z});
  t->Rotate(Vec3{1, 0, 0}, 90, Space::World);
  float c = t->localEulerAngles().z;
  t->SetLocalEulerAngles({0, 0, -c});
}

void FirePoint::OnTriggerEnter2D(Collider2D*) {
  // The receiver is found by method name, so renaming OnPointBeFire there breaks the link without
  // a compile error.
  if (CallBackObj) CallBackObj->SendMessage("OnPointBeFire", Ref<Object>(this));
}

// ---- spinners ----

void rotate::Fields(FieldVisitor& v) { v("speed", speed); }

void rotate::Update() {
  Vec3 e = transform()->localEulerAngles();
  // Not scaled by frame time: a speed of 3 gives 180 degrees per second at 60 frames and half that
  // at 30.
  e.z += speed;
  transform()->SetLocalEulerAngles(e);
}

void rotateLight::FixedUpdate() {
  Vec3 e = transform()->localEulerAngles();
  e.z += 2;
  transform()->SetLocalEulerAngles(e);
}

// ---- ColliderUtil ----

void ColliderUtil::Fields(FieldVisitor& v) {
  v("onCollisionEnter2D", onCollisionEnter2D);
  v("onCollisionExit2D", onCollisionExit2D);
  v("onCollisionStay2D", onCollisionStay2D);
  v("onTriggerEnter2D", onTriggerEnter2D);
  v("onTriggerStay2D", onTriggerStay2D);
  v("onTriggerExit2D", onTriggerExit2D);
}

void ColliderUtil::OnCollisionEnter2D(const Collision2D& c) { onCollisionEnter2D(c.gameObject); }
void ColliderUtil::OnCollisionStay2D(const Collision2D& c) { onCollisionStay2D(c.gameObject); }
void ColliderUtil::OnCollisionExit2D(const Collision2D& c) { onCollisionExit2D(c.gameObject); }
// Listeners of the trigger slots must accept null, which is passed on when there is no collider.
void ColliderUtil::OnTriggerEnter2D(Collider2D* other) { onTriggerEnter2D(other ? other->gameObject() : nullptr); }
void ColliderUtil::OnTriggerStay2D(Collider2D* other) { onTriggerStay2D(other ? other->gameObject() : nullptr); }
void ColliderUtil::OnTriggerExit2D(Collider2D* other) { onTriggerExit2D(other ? other->gameObject() : nullptr); }
