// Copies of object trees through the field declarations, with internal references remapped.
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesInternal.h"

namespace zn {
namespace {

// Gathers field refs in visiting order and drops the names, since CopyRecord pairs source and copy
// by position. The caller must set out before the visit.
struct Collector final : FieldVisitor {
  std::vector<FieldRef>* out;
  void Visit(const char*, const FieldRef& f) override { out->push_back(f); }
};

// Clones in two passes: Structure builds the whole tree and fills map and pairs, then CopyFields
// copies the values. The order matters, because a field may refer to an object that comes later in
// the tree and has no map entry until the first pass has ended.
struct Cloner {
  std::unordered_map<const Object*, Object*> map;
  std::vector<std::pair<Component*, Component*>> pairs;
  std::vector<FieldRef> buffer;  // stack of collected fields, reused for every component

  // References inside the cloned tree move to their copies. One that points outside it, or at a
  // component that Structure skipped, has no entry and stays on the original object.
  Object* Remap(Object* o) const {
    if (!o) return nullptr;
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  }

  // Builds the bare copy of one object and, by recursion, its children. Objects and components
  // waiting to be destroyed are left out, so they get no map entry either.
  std::unique_ptr<GameObject> Structure(const GameObject* src) {
    std::unique_ptr<GameObject> dst = GameObject::CreateDetached(src->name(), src->transform()->isRect());
    dst->SetTag(src->tag());
    dst->SetLayer(src->layer());
    dst->SetActive(src->activeSelf());  // detached: no entries run
    map.emplace(src, dst.get());
    // The new object already has its transform, so it is paired here by hand and the component
    // loop below starts at 1.
    map.emplace(src->transform(), dst->transform());
    pairs.emplace_back(src->transform(), dst->transform());
    auto& comps = src->components();
    for (size_t i = 1; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (c->destroyPending()) continue;
      const TypeInfo& type = c->Type();
      // A type without a factory is logged and skipped; the rest of the object is still cloned.
      if (!type.create) {
        Debug::LogError("Instantiate: component type '", type.name, "' on '", src->name(), "' cannot be created");
        continue;
      }
      Component* d = dst->AddComponent(type);
      d->SetEnabled(c->enabled());
      map.emplace(c, d);
      pairs.emplace_back(c, d);
    }
    for (int i = 0; i < src->childCount(); ++i) {
      const GameObject* ch = src->GetChild(i);
      if (ch->destroyPending()) continue;
      GameObject::Attach(Structure(ch), dst.get());
    }
    return dst;
  }

  // Copies one value from a to b. The switch looks at a.kind alone, so both refs must describe the
  // same type of field.
  void Copy(const FieldRef& a, const FieldRef& b) {
    switch (a.kind) {
      case FieldKind::Bool: *static_cast<bool*>(b.ptr) = *static_cast<bool*>(a.ptr); return;
      case FieldKind::Int: *static_cast<int*>(b.ptr) = *static_cast<int*>(a.ptr); return;
      case FieldKind::Float: *static_cast<float*>(b.ptr) = *static_cast<float*>(a.ptr); return;
      case FieldKind::String: *static_cast<std::string*>(b.ptr) = *static_cast<std::string*>(a.ptr); return;
      case FieldKind::Vec2: *static_cast<Vec2*>(b.ptr) = *static_cast<Vec2*>(a.ptr); return;
      case FieldKind::Vec3: *static_cast<Vec3*>(b.ptr) = *static_cast<Vec3*>(a.ptr); return;
      case FieldKind::Quat: *static_cast<Quat*>(b.ptr) = *static_cast<Quat*>(a.ptr); return;
      case FieldKind::Color: *static_cast<Color*>(b.ptr) = *static_cast<Color*>(a.ptr); return;
      case FieldKind::Rect: *static_cast<Rect*>(b.ptr) = *static_cast<Rect*>(a.ptr); return;
      case FieldKind::Enum: b.type->setEnum(b.ptr, a.type->getEnum(a.ptr)); return;
      case FieldKind::ObjectRef: {
        GameObject* g = static_cast<Ref<GameObject>*>(a.ptr)->get();
        *static_cast<Ref<GameObject>*>(b.ptr) = Ref<GameObject>(static_cast<GameObject*>(Remap(g)));
        return;
      }
      case FieldKind::ComponentRef: {
        Component* c = a.type->getComponent(a.ptr);
        b.type->setComponent(b.ptr, static_cast<Component*>(Remap(c)));
        return;
      }
      // Assets are shared: the copy holds the same sprite, clip, text or template through its
      // shared_ptr, and the asset itself is not duplicated.
      case FieldKind::Sprite:
        *static_cast<std::shared_ptr<Sprite>*>(b.ptr) = *static_cast<std::shared_ptr<Sprite>*>(a.ptr);
        return;
      case FieldKind::Audio:
        *static_cast<std::shared_ptr<AudioClip>*>(b.ptr) = *static_cast<std::shared_ptr<AudioClip>*>(a.ptr);
        return;
      case FieldKind::TextAsset:
        *static_cast<std::shared_ptr<TextAsset>*>(b.ptr) = *static_cast<std::shared_ptr<TextAsset>*>(a.ptr);
        return;
      case FieldKind::Template:
        *static_cast<std::shared_ptr<Template>*>(b.ptr) = *static_cast<std::shared_ptr<Template>*>(a.ptr);
        return;
      case FieldKind::List: {
        size_t n = a.type->size(a.ptr);
        // The target list takes the source's length first, so that at(i) is valid on both sides
        // for the element copies.
        b.type->resize(b.ptr, n);
        for (size_t i = 0; i < n; ++i) Copy(a.type->at(a.ptr, i), b.type->at(b.ptr, i));
        return;
      }
      case FieldKind::Record: {
        auto va = [&](FieldVisitor& v) { a.type->visit(a.ptr, v); };
        auto vb = [&](FieldVisitor& v) { b.type->visit(b.ptr, v); };
        CopyRecord(va, vb);
        return;
      }
      case FieldKind::Event: {
        auto& src = *static_cast<std::vector<PersistentCall>*>(a.ptr);
        auto& dst = *static_cast<std::vector<PersistentCall>*>(b.ptr);
        // The plain assignment leaves the calls aimed at the source tree; the loop then remaps the
        // target and, where the argument is an object reference, that too.
        dst = src;
        for (auto& call : dst) {
          call.target = Ref<Object>(Remap(call.target.get()));
          if (auto* o = std::get_if<Ref<Object>>(&call.arg)) *o = Ref<Object>(Remap(o->get()));
        }
        return;
      }
    }
  }

  // Uses buffer as a stack, so nested records need no vectors of their own. With 5 fields in a
  // component, its source refs fill 0 to 4 and its target refs 5 to 9; a record of 2 fields inside
  // it then uses 10 to 13 and cuts the buffer back to 10.
  template <class A, class B>
  void CopyRecord(A& va, B& vb) {
    size_t base = buffer.size();
    Collector col;
    col.out = &buffer;
    va(col);
    size_t mid = buffer.size();
    vb(col);
    size_t n = mid - base;
    // With unequal field counts the positions would not correspond, so nothing is copied.
    if (buffer.size() - mid == n)
      for (size_t i = 0; i < n; ++i) {
        // Taken by value: Copy may come back here for a nested record and grow buffer, which would
        // leave references into it dangling.
        FieldRef x = buffer[base + i], y = buffer[mid + i];
        Copy(x, y);
      }
    buffer.resize(base);
  }

  void CopyFields() {
    for (auto& pair : pairs) {
      auto* s = pair.first;
      auto* d = pair.second;
      auto va = [s](FieldVisitor& v) { s->Fields(v); };
      auto vb = [d](FieldVisitor& v) { d->Fields(v); };
      CopyRecord(va, vb);
    }
  }
};

}  // namespace

namespace detail {

// Returns the copy unattached, owned by the caller. The reserve is a starting size, and buffer
// grows past it when needed.
std::unique_ptr<GameObject> CloneDetached(const GameObject* src) {
  Cloner c;
  c.buffer.reserve(64);
  std::unique_ptr<GameObject> root = c.Structure(src);
  c.CopyFields();
  return root;
}

}  // namespace detail

GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  std::unique_ptr<GameObject> copy = detail::CloneDetached(original);
  copy->SetName(original->name() + "(Clone)");
  if (!worldPositionStays) return GameObject::Attach(std::move(copy), parent);
  // Place it inactive, set the world pose, then let it go live, so creation entries see the pose.
  bool active = copy->activeSelf();
  copy->SetActive(false);
  GameObject* g = GameObject::Attach(std::move(copy), parent);
  Transform* src = original->transform();
  Transform* t = g->transform();
  t->SetRotation(src->rotation());
  Vec3 s = src->lossyScale();
  // Divides out the parent's scale, so a source of world scale 2 under a parent of scale 4 gets
  // local scale 0.5. Without a parent the divisor is 1, and an axis whose parent scale is almost
  // zero takes the source's scale undivided.
  Vec3 ps = parent ? parent->transform()->lossyScale() : Vec3{1, 1, 1};
  auto div = [](float x, float y) { return std::fabs(y) > 1e-12f ? x / y : x; };
  t->SetLocalScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
  t->SetPosition(src->position());
  g->SetActive(active);
  return g;
}

}  // namespace zn
