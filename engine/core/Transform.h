// Position, rotation and scale of a scene object; RectTransform adds the interface layout rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zn {

enum class Space { Self, World };

class Transform : public Component {
  ZN_COMPONENT(Transform, Component)
 public:
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  bool isRect() const { return isRect_; }
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;
  void SetParent(Transform* p, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  // World scale as far as a matrix can tell (exact without skew).
  Vec3 lossyScale() const;

  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

  Mat4 LocalMatrix() const { return Mat4::TRS(localPosition(), localRotation_, localScale_); }
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
  Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vec3 InverseTransformVector(Vec3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Rotate(Vec3 eulers, Space space = Space::Self);
  void Rotate(Vec3 axis, float angle, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float angle);
  void Translate(Vec3 d, Space space = Space::Self);
  void LookAt2D(Vec3 worldTarget);

 protected:
  friend class GameObject;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  bool isRect_ = false;
};

class RectTransform final : public Transform {
  ZN_COMPONENT(RectTransform, Transform)
 public:
  RectTransform() { isRect_ = true; }
  void Fields(FieldVisitor& v) override;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  // True when the template named this rectangle's anchors (a preset or numbers); layouts that place
  // unanchored objects themselves leave such objects alone.
  bool anchorsGiven = false;

  Vec2 anchoredPosition() const { return anchoredPosition3D_.xy(); }
  void SetAnchoredPosition(Vec2 p) { anchoredPosition3D_.x = p.x; anchoredPosition3D_.y = p.y; }
  Vec3 anchoredPosition3D() const { return anchoredPosition3D_; }
  void SetAnchoredPosition3D(Vec3 p) { anchoredPosition3D_ = p; }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  // Stretch to the parent's rectangle with the given insets.
  void SetStretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // Size of the rectangle in layout units (anchors and size delta combined).
  Vec2 size() const;
  // The rectangle in own local space, relative to the pivot.
  Rect rect() const;
  // Corners bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vec3 out[4]) const;
  void GetWorldCorners(Vec3 out[4]) const;
  // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  void SetSize(Vec2 s);

 private:
  friend class Transform;
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;
  Vec3 anchoredPosition3D_{};
};

}  // namespace zn
