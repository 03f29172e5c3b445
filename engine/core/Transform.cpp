/*
 * Computes world placement from local values by walking up the parent chain on every call; nothing
 * is cached, so a change to a parent shows at once in its children. Hierarchy calls are passed on
 * to the owning GameObject, which holds the real parent and child links. A RectTransform keeps its
 * position as an offset from a point set by its anchors, and localPosition() and
 * SetLocalPosition() convert between the two. The matrix and point functions build on those, so
 * they work for both kinds.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace zn {

ZN_REGISTER(Transform)
ZN_REGISTER(RectTransform)

void Transform::Fields(FieldVisitor& v) {
  v("localPosition", localPosition_);
  v("localRotation", localRotation_);
  v("localScale", localScale_);
}

// The anchored offset is listed in place of localPosition_, which a rectangle does not use.
void RectTransform::Fields(FieldVisitor& v) {
  v("anchorMin", anchorMin);
  v("anchorMax", anchorMax);
  v("pivot", pivot);
  v("anchoredPosition", anchoredPosition3D_);
  v("sizeDelta", sizeDelta);
  v("anchorsGiven", anchorsGiven);
  v("localRotation", localRotation_);
  v("localScale", localScale_);
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}
int Transform::childCount() const { return gameObject()->childCount(); }
Transform* Transform::GetChild(int index) const {
  GameObject* c = gameObject()->GetChild(index);
  return c ? c->transform() : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
  GameObject* c = gameObject()->Find(path);
  return c ? c->transform() : nullptr;
}
void Transform::SetParent(Transform* p, bool worldPositionStays) {
  gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}
int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int i) { gameObject()->SetSiblingIndex(i); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }

// For a rectangle the local position is derived, so it moves when the parent's size or the anchors
// change even though the stored offset does not.
Vec3 Transform::localPosition() const {
  if (isRect_) {
    auto* r = static_cast<const RectTransform*>(this);
    Vec2 ref = r->AnchorReference();
    Vec3 a = r->anchoredPosition3D_;
    return {ref.x + a.x, ref.y + a.y, a.z};
  }
  return localPosition_;
}

void Transform::SetLocalPosition(Vec3 p) {
  if (isRect_) {
    auto* r = static_cast<RectTransform*>(this);
    Vec2 ref = r->AnchorReference();
    r->anchoredPosition3D_ = {p.x - ref.x, p.y - ref.y, p.z};
    return;
  }
  localPosition_ = p;
}

// Each ancestor multiplies from the left, so a point passes through the object's own matrix first
// and the root's last.
Mat4 Transform::localToWorldMatrix() const {
  Mat4 m = LocalMatrix();
  for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
  return q;
}

// World rotation is parent * local, so the local part is the parent's inverse times q. Normalizing
// keeps rounding errors from building up over repeated turns.
void Transform::SetRotation(Quat q) {
  Transform* p = parent();
  localRotation_ = (p ? Quat::Inverse(p->rotation()) * q : q).Normalized();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale_);
  return s;
}

// Multiplying on the right turns about the object's own axes; multiplying the world rotation on
// the left turns about the world's.
void Transform::Rotate(Vec3 eulers, Space space) {
  Quat q = Quat::Euler(eulers);
  if (space == Space::Self) localRotation_ = (localRotation_ * q).Normalized();
  else SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float angle, Space space) {
  Quat q = Quat::AngleAxis(angle, axis);
  if (space == Space::Self) localRotation_ = (localRotation_ * q).Normalized();
  else SetRotation(q * rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float angle) {
  Quat q = Quat::AngleAxis(angle, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

// In Self space d is rotated but not scaled, so its length is a distance in world units whatever
// the parents' scale.
void Transform::Translate(Vec3 d, Space space) {
  if (space == Space::Self) SetPosition(position() + TransformDirection(d));
  else SetPosition(position() + d);
}

void Transform::LookAt2D(Vec3 worldTarget) {
  Vec3 d = worldTarget - position();
  // The angle is measured from +x but the object's up axis should point at the target, hence the
  // 90 degrees: a target straight to the right gives 0 - 90 = -90, which turns up onto +x.
  float angle = std::atan2(d.y, d.x) * kRad2Deg - 90.0f;
  SetRotation(Quat::Euler(0, 0, angle));
}

// ---- RectTransform ----------------------------------------------------------------------------

Vec2 RectTransform::ParentSize() const {
  Transform* p = parent();
  // Without a rectangle as parent the size counts as zero, so size() is then just sizeDelta.
  if (!p || !p->isRect()) return {};
  return static_cast<RectTransform*>(p)->size();
}

Vec2 RectTransform::AnchorReference() const {
  Transform* p = parent();
  if (!p || !p->isRect()) return {};
  auto* pr = static_cast<RectTransform*>(p);
  Rect r = pr->rect();
  // Anchors are fractions of the parent's rectangle, and the pivot picks a point between them.
  // With a parent 200 wide and centred pivot, x runs from -100; anchors 0.25 and 0.75 land at -50
  // and 50, and a pivot of 0 gives -50 as the reference.
  Vec2 amin{r.x + r.width * anchorMin.x, r.y + r.height * anchorMin.y};
  Vec2 amax{r.x + r.width * anchorMax.x, r.y + r.height * anchorMax.y};
  return {amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
}

// Asks the parent for its size, which recurses up through the rectangles above. A parent 200 wide
// with anchors 0 and 1 and sizeDelta -30 gives 170.
Vec2 RectTransform::size() const {
  Vec2 ps = ParentSize();
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  // The pivot is the local origin: width 100 with pivot 0.5 starts at -50.
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
  Rect r = rect();
  out[0] = {r.x, r.y, 0};
  out[1] = {r.x, r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  GetLocalCorners(out);
  Mat4 m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
  Vec2 ps = ParentSize();
  // Solves size() for sizeDelta, so the result holds for the parent's present size; stretched
  // anchors still follow later changes.
  if (axis == 0) sizeDelta.x = s - ps.x * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = s - ps.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetSize(Vec2 s) {
  SetSizeWithCurrentAnchors(0, s.x);
  SetSizeWithCurrentAnchors(1, s.y);
}

void RectTransform::SetStretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-(left + right), -(bottom + top)};
  // With stretched anchors the pivot's offset follows the insets.
  anchoredPosition3D_.x = left * (1 - pivot.x) - right * pivot.x;
  // Insets of 10 before and 20 after with pivot 0.5 give an offset of 5 - 10 = -5 and a sizeDelta
  // of -30.
  anchoredPosition3D_.y = bottom * (1 - pivot.y) - top * pivot.y;
}

}  // namespace zn
