// Scene objects: name, tag, active flags, ordered children, components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace zn {

class GameObject final : public Object {
 public:
  // A new object under parent (a scene root when parent is null). rect: give it a RectTransform.
  static GameObject* Create(std::string name, GameObject* parent = nullptr, bool rect = true);
  // An object outside any scene (for building a tree before it goes live), and putting it in place.
  static std::unique_ptr<GameObject> CreateDetached(std::string name, bool rect = true);
  static GameObject* Attach(std::unique_ptr<GameObject> go, GameObject* parent, int siblingIndex = -1);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  RectTransform* rectTransform() const;

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // Relative path of names separated by '/', including inactive objects; null when missing.
  GameObject* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // worldPositionStays: keep the world pose (true) or the local values (false).
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject* ancestor) const;
  // Path from the scene root, or from `relativeTo` when it is an ancestor.
  std::string Path(const GameObject* relativeTo = nullptr) const;
  Scene* scene() const;

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T> T* GetComponent() const;
  template <class T> void GetComponents(std::vector<T*>& out) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* AddComponent();
  Component* AddComponent(const TypeInfo& type);
  Component* AddComponent(std::unique_ptr<Component> c);
  Component* GetComponent(const TypeInfo& type) const;

  // Calls the named method on every component that has one; returns how many received it.
  int SendMessage(std::string_view method, const MethodArg& arg = {});

  // Keeps the object when the scene changes.
  void DontDestroyOnLoad();

  // Deferred to the end of the frame; the object stays readable until then.
  static void Destroy(GameObject* go);
  static void Destroy(Component* c);
  void DestroyImmediate();

 private:
  friend class World;
  friend class Scene;
  friend class Component;
  friend class Transform;
  GameObject(std::string name, bool rect);
  void UpdateActiveInHierarchy(bool parentActive);
  std::vector<std::unique_ptr<GameObject>>* Siblings() const;
  void CollectComponentsInChildren(const void* tag, bool includeInactive,
                                   bool (*accept)(Component*), std::vector<Component*>& out) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace zn

#include "engine/core/Component.h"

namespace zn {

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Component*> found;
  CollectComponentsInChildren(nullptr, includeInactive, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                              found);
  std::vector<T*> out;
  out.reserve(found.size());
  for (auto* c : found) out.push_back(dynamic_cast<T*>(c));
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (auto* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
}

}  // namespace zn
