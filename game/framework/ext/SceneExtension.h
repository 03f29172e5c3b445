// Chainable conveniences on scene objects, components and transforms. Each setter returns its
// target; a null target is passed through untouched.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace zn {
class Graphic;
class Image;
}

class SceneObjectExtension {
 public:
  static zn::GameObject* Active(zn::GameObject* go);
  static zn::GameObject* Inactive(zn::GameObject* go);
  static zn::GameObject* Layer(zn::GameObject* go, int layer);
  // By layer name (see LayerNames); an unknown name warns and keeps the layer.
  static zn::GameObject* Layer(zn::GameObject* go, const std::string& layerName);
  template <class T>
  static T* GetComponentNotNull(zn::GameObject* go) {
    if (!go) return nullptr;
    if (T* c = go->GetComponent<T>()) return c;
    return go->AddComponent<T>();
  }
  template <class T>
  static zn::GameObject* EnableBehaviour(zn::GameObject* go, bool enable = true) {
    if (go)
      if (T* c = go->GetComponent<T>()) c->SetEnabled(enable);
    return go;
  }
  template <class T>
  static zn::GameObject* RemoveComponent(zn::GameObject* go) {
    if (go)
      if (T* c = go->GetComponent<T>()) zn::GameObject::Destroy(c);
    return go;
  }
  // Destroyed now (end of frame) or after `delay` seconds of game time.
  static zn::GameObject* DestroyGameObj(zn::GameObject* go, float delay = 0);
  // Gives the object its own canvas sorting (adding a canvas when it has none) / gives it back.
  static zn::GameObject* ChangeCanvasSorting(zn::GameObject* go, const std::string& sortingLayerName, int order);
  static zn::GameObject* ChangeCanvasUnsorting(zn::GameObject* go);
};

// Layer names by index; "Default" is 0.
class LayerNames {
 public:
  static void Set(int layer, const std::string& name);
  static std::optional<int> NameToLayer(const std::string& name);
};

class ComponentExtension {
 public:
  template <class C>
  static C* Active(C* c) { if (c) SceneObjectExtension::Active(c->gameObject()); return c; }
  template <class C>
  static C* Inactive(C* c) { if (c) SceneObjectExtension::Inactive(c->gameObject()); return c; }
  template <class C>
  static C* Layer(C* c, int layer) { if (c) SceneObjectExtension::Layer(c->gameObject(), layer); return c; }
  template <class C>
  static C* Layer(C* c, const std::string& name) { if (c) SceneObjectExtension::Layer(c->gameObject(), name); return c; }
  template <class T, class C>
  static T* GetComponentNotNull(C* c) { return c ? SceneObjectExtension::GetComponentNotNull<T>(c->gameObject()) : nullptr; }
  template <class T, class C>
  static C* EnableBehaviour(C* c, bool enable = true) {
    if (c) SceneObjectExtension::EnableBehaviour<T>(c->gameObject(), enable);
    return c;
  }
  template <class T, class C>
  static C* RemoveComponent(C* c) { if (c) SceneObjectExtension::RemoveComponent<T>(c->gameObject()); return c; }
  template <class C>
  static C* DestroyGameObj(C* c, float delay = 0) { if (c) SceneObjectExtension::DestroyGameObj(c->gameObject(), delay); return c; }
};

class BehaviourExtension {
 public:
  template <class C>
  static C* Enable(C* c) { if (c) c->SetEnabled(true); return c; }
  template <class C>
  static C* Disable(C* c) { if (c) c->SetEnabled(false); return c; }
  template <class C>
  static C* EnableBehaviour(C* c, bool enable) { if (c) c->SetEnabled(enable); return c; }
};

class GraphicExtension {
 public:
  static zn::Graphic* ColorAlpha(zn::Graphic* g, float a);
  static zn::Graphic* ColorRed(zn::Graphic* g, float r);
  static zn::Graphic* ColorGreen(zn::Graphic* g, float gr);
  static zn::Graphic* ColorBlue(zn::Graphic* g, float b);
  static zn::Graphic* Color(zn::Graphic* g, zn::Color c);
};

class ImageExtension {
 public:
  static zn::Image* FillAmount(zn::Image* image, float amount);
};

class ObjectExtension {
 public:
  static zn::GameObject* Instantiate(const zn::GameObject* original, zn::GameObject* parent = nullptr);
  static zn::GameObject* Name(zn::GameObject* go, const std::string& name);
  static zn::GameObject* Destroy(zn::GameObject* go, float delay = 0) { return SceneObjectExtension::DestroyGameObj(go, delay); }
  static zn::GameObject* DontDestroyOnLoad(zn::GameObject* go);
};

class RectTransformExtension {
 public:
  // The element's world position in `relativeTo`'s local space.
  static zn::Vec3 RelativePosition(const zn::RectTransform* rt, const zn::Transform* relativeTo);
  // Size × lossy scale.
  static zn::Vec2 GetWorldSize(const zn::RectTransform* rt);
  static zn::RectTransform* AnchorPosX(zn::RectTransform* rt, float x);
  static zn::RectTransform* AnchorPosY(zn::RectTransform* rt, float y);
  static zn::RectTransform* SetSizeWidth(zn::RectTransform* rt, float width);
  static zn::RectTransform* SetSizeHeight(zn::RectTransform* rt, float height);
  static zn::RectTransform* SetSize(zn::RectTransform* rt, zn::Vec2 size);
  // World centre of the rectangle (the mean of its world corners).
  static zn::Vec3 GetCenterPosition(const zn::RectTransform* rt);
};

class TransformExtension {
 public:
  using T = zn::Transform;
  // Local position.
  static zn::Vec3 LocalPosition(const T* t) { return t ? t->localPosition() : zn::Vec3{}; }
  static T* LocalPosition(T* t, zn::Vec3 v);
  static T* LocalPositionX(T* t, float x);
  static T* LocalPositionY(T* t, float y);
  static T* LocalPositionZ(T* t, float z);
  static T* LocalPositionIdentity(T* t) { return LocalPosition(t, {}); }
  // World position.
  static zn::Vec3 Position(const T* t) { return t ? t->position() : zn::Vec3{}; }
  static T* Position(T* t, zn::Vec3 v);
  static T* PositionX(T* t, float x);
  static T* PositionY(T* t, float y);
  static T* PositionZ(T* t, float z);
  static T* PositionIdentity(T* t) { return Position(t, {}); }
  // Rotation and Euler angles.
  static T* LocalRotation(T* t, zn::Quat q);
  static T* Rotation(T* t, zn::Quat q);
  static T* LocalRotationIdentity(T* t) { return LocalRotation(t, zn::Quat::Identity()); }
  static T* RotationIdentity(T* t) { return Rotation(t, zn::Quat::Identity()); }
  static T* LocalEulerAngles(T* t, zn::Vec3 e);
  static T* LocalEulerAnglesZ(T* t, float z);
  static T* EulerAngles(T* t, zn::Vec3 e);
  static T* EulerAnglesZ(T* t, float z);
  // Scale.
  static zn::Vec3 LocalScale(const T* t) { return t ? t->localScale() : zn::Vec3{1, 1, 1}; }
  static T* LocalScale(T* t, zn::Vec3 s);
  static T* LocalScale(T* t, float uniform) { return LocalScale(t, {uniform, uniform, uniform}); }
  static T* LocalScaleX(T* t, float x);
  static T* LocalScaleY(T* t, float y);
  static T* LocalScaleZ(T* t, float z);
  static T* LocalScaleIdentity(T* t) { return LocalScale(t, 1.f); }
  // Local position, rotation and scale back to identity.
  static T* Identity(T* t);

  // Hierarchy.
  static T* Parent(T* t, T* parent, bool worldPositionStays = true);
  static T* LastSibling(T* t);
  static T* FirstSibling(T* t);
  static T* SiblingIndex(T* t, int index);
  static T* SetSizeDelta(T* t, zn::Vec2 size);  // rectangle transforms only
  // Local position, rotation and scale (and a rectangle's layout) copied from `source`.
  static T* CopyInfo(T* t, const T* source);
  static T* DestroyAllChildren(T* t, float delay = 0);
  static T* SetActiveAllChildren(T* t, bool active, bool recursive = false);
  static zn::GameObject* FindFirstActiveChild(const T* t);
  static zn::GameObject* FindFirstInactiveChild(const T* t);
  template <class C>
  static C* FindFirstActiveChild(const T* t) {
    zn::GameObject* go = FindChild(t, [](zn::GameObject* c) { return c->activeSelf() && c->GetComponent<C>(); });
    return go ? go->GetComponent<C>() : nullptr;
  }
  template <class C>
  static C* FindFirstInactiveChild(const T* t) {
    zn::GameObject* go = FindChild(t, [](zn::GameObject* c) { return !c->activeSelf() && c->GetComponent<C>(); });
    return go ? go->GetComponent<C>() : nullptr;
  }
  // First child passing the predicate; the first child when there is no predicate.
  static zn::GameObject* FindChild(const T* t, const std::function<bool(zn::GameObject*)>& predicate = {});
  // Names from the root joined by "/".
  static std::string GetPath(const T* t);
  // World rectangle centred on the position, size × lossy scale; an error for a missing or plain transform.
  static std::optional<zn::Rect> GetWordRect(const T* t);
  // A screen position (converted through the main camera unless worldSpace) inside GetWordRect
  // scaled by rectScale about its centre.
  static bool IsPositionIn(const T* t, zn::Vec2 position, bool worldSpace = false, float rectScale = 1);
};

class EventSystemExtension {
 public:
  // An interface ray cast at the screen position hits anything (target null) or the target or a child of it.
  static bool IsPointerOverUIObject(zn::Vec2 screenPosition, const zn::GameObject* target = nullptr);
};
