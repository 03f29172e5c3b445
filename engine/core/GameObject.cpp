/*
 * Builds and rearranges the tree of scene objects. Ownership runs down through unique_ptr lists, a
 * scene's roots or a parent's children, while parent_, scene_ and transform_ are plain pointers
 * that each move has to keep in step. Creating, attaching, switching and reparenting first put the
 * links right and then call UpdateActiveInHierarchy, which settles the active flags of the subtree
 * and passes the affected components to World. Component entries run from there can call back into
 * this code, so loops that deliver them work on references or indices, not iterators.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace zn {

// The transform is always the first component, and transform_ points into components_ without
// owning it. activeInHierarchy_ stays false until UpdateActiveInHierarchy runs, so construction
// alone activates nothing.
GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
  std::unique_ptr<Transform> t;
  if (rect) t = std::make_unique<RectTransform>();
  else t = std::make_unique<Transform>();
  t->gameObject_ = this;
  t->awoken_ = true;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children and components go with the object; their destructors release their handles.
  children_.clear();
  // Cleared after the children, so that this object's transform still exists while theirs are
  // being destroyed.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name), rect));
  GameObject* raw = go.get();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(go));
    // Runs after the object is linked in, so anything activation triggers sees its parent and
    // scene. Under an inactive parent the object stays inactive.
    raw->UpdateActiveInHierarchy(parent->activeInHierarchy_);
  } else {
    Scene* s = World::Get().activeScene();
    raw->scene_ = s;
    s->roots_.push_back(std::move(go));
    raw->UpdateActiveInHierarchy(true);
  }
  return raw;
}

// With neither parent nor scene the object stays inactive, so components added to it are not
// activated until Attach puts the tree in place.
std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, bool rect) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
}

namespace {
// Sets the scene on a whole subtree. A free function cannot reach the private scene_, so the
// members pass in a lambda that can.
void SetSceneRecursive(GameObject* g, Scene* s, void (*set)(GameObject*, Scene*)) {
  set(g, s);
  for (int i = 0; i < g->childCount(); ++i) SetSceneRecursive(g->GetChild(i), s, set);
}
}  // namespace

// Takes ownership of go, which must not be null. An index from 0 to the list's size inserts at
// that place; anything else, such as the default -1, appends.
GameObject* GameObject::Attach(std::unique_ptr<GameObject> go, GameObject* parent, int siblingIndex) {
  GameObject* raw = go.get();
  std::vector<std::unique_ptr<GameObject>>* list;
  Scene* scene;
  if (parent) {
    list = &parent->children_;
    scene = parent->scene_;
  } else {
    scene = World::Get().activeScene();
    list = &scene->roots_;
  }
  raw->parent_ = parent;
  SetSceneRecursive(raw, scene, [](GameObject* g, Scene* s) { g->scene_ = s; });
  if (siblingIndex < 0 || siblingIndex > int(list->size())) list->push_back(std::move(go));
  else list->insert(list->begin() + siblingIndex, std::move(go));
  raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  return raw;
}

RectTransform* GameObject::rectTransform() const {
  return transform_->isRect() ? static_cast<RectTransform*>(transform_) : nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root in a scene counts as having an active parent. A detached root does not, so there the
  // call only records activeSelf_ for a later Attach.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr));
}

namespace {
// Gathers the objects whose effective state flips, parents before children. It stops where a flag
// stays the same, because the objects below take their state from it: switching off A, whose child
// B is already off, collects A and never visits B's children.
void CollectChanged(GameObject* g, bool parentActive, std::vector<GameObject*>& changed,
                    bool (*flip)(GameObject*, bool)) {
  if (!flip(g, parentActive)) return;
  changed.push_back(g);
  for (int i = 0; i < g->childCount(); ++i) CollectChanged(g->GetChild(i), g->activeInHierarchy(), changed, flip);
}

// Lists for each depth of nested activation (an enable entry may switch other objects), kept so that
// a level blinking something every frame allocates nothing.
struct ActivationLists {
  std::vector<GameObject*> changed;
  std::vector<Ref<GameObject>> refs;
};
class ActivationScope {
 public:
  ActivationScope() {
    // Each list pair is held by unique_ptr, so growing the pool at a deeper level does not move
    // the lists that an outer activation is still using.
    if (Pool().size() <= Depth()) Pool().push_back(std::make_unique<ActivationLists>());
    lists_ = Pool()[Depth()++].get();
    lists_->changed.clear();
    lists_->refs.clear();
  }
  ~ActivationScope() {
    lists_->changed.clear();
    lists_->refs.clear();  // no object is held past its activation
    --Depth();
  }
  ActivationLists& lists() { return *lists_; }

 private:
  static std::vector<std::unique_ptr<ActivationLists>>& Pool() {
    static std::vector<std::unique_ptr<ActivationLists>> pool;
    return pool;
  }
  static size_t& Depth() {
    static size_t depth = 0;
    return depth;
  }
  ActivationLists* lists_;
};
}  // namespace

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  // First settle the flags of the whole subtree, then deliver the entries, so that a creation or
  // enable entry sees its children already active.
  ActivationScope scope;
  std::vector<GameObject*>& changed = scope.lists().changed;
  CollectChanged(this, parentActive, changed, [](GameObject* g, bool pa) {
    bool now = pa && g->activeSelf_ && !g->destroyPending_;
    if (now == g->activeInHierarchy_) return false;
    g->activeInHierarchy_ = now;
    return true;
  });
  World& w = World::Get();
  std::vector<Ref<GameObject>>& refs = scope.lists().refs;
  // References, not raw pointers, because an entry delivered below may destroy an object still
  // waiting in the list; its reference then yields null and it is skipped.
  refs.assign(changed.begin(), changed.end());
  for (auto& r : refs) {
    GameObject* g = r.get();
    if (!g) continue;
    // Read now and not remembered from the collection step, since an earlier entry may have
    // switched this object again.
    bool now = g->activeInHierarchy_;
    // Index loop: entries may add components.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->destroyPending()) continue;
      if (now) {
        // Checked again for each component: if an enable entry switches the object off, the nested
        // call has already delivered that, and the remaining components must not be activated
        // afterwards.
        if (g->activeInHierarchy_) w.Activate(c);
      } else {
        w.Deactivate(c);
        Routines::StopAll(c);
      }
    }
  }
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= int(children_.size())) return nullptr;
  return children_[index].get();
}

// Walks one name at a time, taking the first child that matches; ".." goes to the parent. Empty
// parts are skipped, so "a//b" equals "a/b" and an empty path returns this object. For
// "../Panel/Title" it steps to the parent, then to its child Panel, then to Title. Going above a
// root gives null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    if (part == "..") next = cur->parent_;
    else
      for (auto& ch : cur->children_)
        if (ch->name_ == part) { next = ch.get(); break; }
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

// The list that owns this object, or null for a detached root.
std::vector<std::unique_ptr<GameObject>>* GameObject::Siblings() const {
  if (parent_) return &parent_->children_;
  if (scene_) return &scene_->roots_;
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  auto* list = Siblings();
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return int(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = Siblings();
  if (!list) return;
  int cur = GetSiblingIndex();
  index = std::clamp(index, 0, int(list->size()) - 1);
  if (cur == index) return;
  auto self = std::move((*list)[cur]);
  list->erase(list->begin() + cur);
  // The index counts in the list after removal, so it is the final position: moving A to 2 in A B
  // C D leaves B C D, then gives B C A D.
  list->insert(list->begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
  auto* list = Siblings();
  if (list) SetSiblingIndex(int(list->size()) - 1);
}

// An object counts as its own child here, which is what lets SetParent refuse to put an object
// under itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("SetParent: '", name_, "' cannot become a child of its own descendant '", newParent->name_, "'");
    return;
  }
  auto* list = Siblings();
  if (!list) {
    Debug::LogError("SetParent: '", name_, "' is not in a scene");
    return;
  }
  // The world pose has to be read before parent_ changes, while it still reflects the old parent.
  Vec3 pos = transform_->position();
  Quat rot = transform_->rotation();
  Vec3 scale = transform_->lossyScale();
  int idx = GetSiblingIndex();
  auto self = std::move((*list)[idx]);
  list->erase(list->begin() + idx);
  parent_ = newParent;
  Scene* scene = newParent ? newParent->scene_ : World::Get().activeScene();
  SetSceneRecursive(this, scene, [](GameObject* g, Scene* s) { g->scene_ = s; });
  if (newParent) newParent->children_.push_back(std::move(self));
  else scene->roots_.push_back(std::move(self));
  if (worldPositionStays) {
    transform_->SetRotation(rot);
    // Local scale is world scale divided by the parent's: 6 under a parent of 2 becomes 3. Where
    // the parent's scale is almost zero, the world value is used undivided.
    Vec3 ps = newParent ? newParent->transform_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    transform_->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    transform_->SetPosition(pos);
  }
  // Moving between two active parents changes no flag, so no enable or disable entry runs.
  UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

// Collects names from this object upwards and joins them in reverse. relativeTo itself is left
// out: Canvas/Panel/Button relative to Canvas is "Panel/Button". If it is not an ancestor, the
// path starts at the root.
std::string GameObject::Path(const GameObject* relativeTo) const {
  std::vector<const GameObject*> chain;
  for (const GameObject* g = this; g && g != relativeTo; g = g->parent_) chain.push_back(g);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name_;
  }
  return out;
}

Scene* GameObject::scene() const { return scene_; }

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) {
    Debug::LogError("AddComponent: type '", type.name, "' cannot be created");
    return nullptr;
  }
  return AddComponent(std::unique_ptr<Component>(type.create()));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  // Needs gameObject_ and the list entry set first. On an inactive object, activation waits for
  // UpdateActiveInHierarchy.
  if (activeInHierarchy_) World::Get().Activate(raw);
  return raw;
}

// Skips components queued for destruction, although they still exist.
Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (c->Type().IsA(type) && !c->destroyPending()) return c.get();
  return nullptr;
}

// The active test repeats at each level, so an inactive child hides its whole subtree unless
// includeInactive is set.
void GameObject::CollectComponentsInChildren(const void*, bool includeInactive, bool (*accept)(Component*),
                                             std::vector<Component*>& out) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (!c->destroyPending() && accept(c.get())) out.push_back(c.get());
  for (auto& ch : children_) ch->CollectComponentsInChildren(nullptr, includeInactive, accept, out);
}

int GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
  // A called method may add or remove components, which would upset a loop over components_. With
  // the snapshot, components added meanwhile get no message and destroyed ones are skipped. The
  // object need not be active.
  std::vector<Ref<Component>> snapshot;
  for (auto& c : components_) snapshot.emplace_back(c.get());
  int n = 0;
  for (auto& r : snapshot) {
    Component* c = r.get();
    if (!c) continue;
    if (const MethodInfo* m = c->Type().FindMethod(method)) {
      m->call(c, arg);
      ++n;
    }
  }
  return n;
}

// Works on the topmost parent, because only roots sit in a scene's list; the whole tree moves with
// it. Active flags are left alone, so no entry runs. A tree outside any scene just gets the flag.
void GameObject::DontDestroyOnLoad() {
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
  World& w = World::Get();
  Scene* from = root->scene_;
  Scene* to = w.persistentScene();
  if (!from || from == to) return;
  auto& roots = from->roots_;
  for (auto it = roots.begin(); it != roots.end(); ++it)
    if (it->get() == root) {
      auto self = std::move(*it);
      roots.erase(it);
      SetSceneRecursive(root, to, [](GameObject* g, Scene* s) { g->scene_ = s; });
      to->roots_.push_back(std::move(self));
      return;
    }
}

void GameObject::Destroy(GameObject* go) {
  if (go) World::Get().QueueDestroy(go);
}

void GameObject::Destroy(Component* c) {
  if (!c) return;
  // transform_ would be left dangling if the transform were removed alone.
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroy: a transform cannot be removed from '", c->name(), "'");
    return;
  }
  World::Get().QueueDestroy(c);
}

void GameObject::DestroyImmediate() { World::Get().DestroyNow(this); }

}  // namespace zn
