/*
 * Implements chainable helpers for scene objects, graphics and transforms, most of them thin
 * forwards to the engine that hand their target back so calls can be nested. Single-axis and
 * single-channel setters read the current value, replace one part and write the whole back. Two
 * pieces of state outlive a call: the list of objects awaiting delayed destruction, which a frame
 * hook works through, and the table from layer names to indices. The rectangle and hit tests at
 * the end build on each other, from world rectangle to scaled containment test.
 */
#include "game/framework/ext/SceneExtension.h"

#include <map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/log/Log.h"

namespace {

// Objects waiting for their delayed destruction, checked once a frame on game time.
struct DelayedDestroys {
  // Each entry pairs an object with the absolute game time it falls due, not the time left: a
  // delay of 2 requested at time 10 is stored as 12. The reference is tested before use, since the
  // object may be gone by then.
  std::vector<std::pair<zn::Ref<zn::GameObject>, float>> due;
  DelayedDestroys() {
    // The hook is registered once, when the single instance is built on the first delayed request.
    // Capturing this is sound because that instance is a function-local static and stays at one
    // address.
    zn::World::Get().AddHook(zn::FramePhase::AfterUpdate, [this] {
      if (due.empty()) return;
      // Entries still waiting are gathered in a second list and swapped in afterwards, so nothing
      // is erased while the loop runs and the waiting ones keep their order. Entries whose object
      // has already gone are simply not carried over.
      std::vector<std::pair<zn::Ref<zn::GameObject>, float>> keep;
      for (auto& [go, at] : due) {
        if (!go) continue;
        if (zn::Time::time >= at) zn::GameObject::Destroy(go.get());
        else keep.emplace_back(go, at);
      }
      due.swap(keep);
    });
    // Pending entries are dropped when the world resets, so no request made before the reset is
    // carried out after it.
    zn::World::Get().resetting.Add(zn::Callback<>([this] { due.clear(); }));
  }
  static DelayedDestroys& Get() {
    static DelayedDestroys d;
    return d;
  }
};

// Being a function-local static, the table is built on first use, so names can be registered from
// other static initialisers. It starts with one entry, which lets "Default" resolve before any Set
// call.
std::map<std::string, int>& LayerTable() {
  static std::map<std::string, int> t{{"Default", 0}};
  return t;
}

}  // namespace

zn::GameObject* SceneObjectExtension::Active(zn::GameObject* go) {
  if (go) go->SetActive(true);
  return go;
}
zn::GameObject* SceneObjectExtension::Inactive(zn::GameObject* go) {
  if (go) go->SetActive(false);
  return go;
}
zn::GameObject* SceneObjectExtension::Layer(zn::GameObject* go, int layer) {
  if (go) go->SetLayer(layer);
  return go;
}
zn::GameObject* SceneObjectExtension::Layer(zn::GameObject* go, const std::string& layerName) {
  if (!go) return go;
  if (auto layer = LayerNames::NameToLayer(layerName)) go->SetLayer(*layer);
  else Log::W("SceneObjectExtension", "unknown layer {0}", layerName);
  return go;
}

// A zero or negative delay goes straight to the engine; a positive one is queued and acted on in
// the first frame hook at or after the due time. The returned pointer is the object passed in, so
// with no delay it is already marked for destruction.
zn::GameObject* SceneObjectExtension::DestroyGameObj(zn::GameObject* go, float delay) {
  if (!go) return go;
  if (delay <= 0) zn::GameObject::Destroy(go);
  else DelayedDestroys::Get().due.emplace_back(zn::Ref<zn::GameObject>(go), zn::Time::time + delay);
  return go;
}

zn::GameObject* SceneObjectExtension::ChangeCanvasSorting(zn::GameObject* go, const std::string& sortingLayerName,
                                                          int order) {
  // Adds a canvas when the object has none, so a non-null object ends up with its own sorting.
  if (auto* canvas = GetComponentNotNull<zn::Canvas>(go)) {
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayerName;
    canvas->sortingOrder = order;
  }
  return go;
}
zn::GameObject* SceneObjectExtension::ChangeCanvasUnsorting(zn::GameObject* go) {
  // Only looks for an existing canvas and never adds one. The canvas stays on the object, and its
  // sorting layer and order are left as they were; just the override is switched off.
  if (go)
    if (auto* canvas = go->GetComponent<zn::Canvas>()) canvas->overrideSorting = false;
  return go;
}

// Setting a known name again replaces its index, while several names may share one index.
void LayerNames::Set(int layer, const std::string& name) { LayerTable()[name] = layer; }
// The optional keeps an unknown name apart from layer 0, which is a valid result.
std::optional<int> LayerNames::NameToLayer(const std::string& name) {
  auto& t = LayerTable();
  if (auto it = t.find(name); it != t.end()) return it->second;
  return std::nullopt;
}

namespace {
// Shared by the single-channel setters: the change is made on a copy of the colour, then stored
// with one SetColor call, so the channels not touched by the callback keep their values.
zn::Graphic* WithColor(zn::Graphic* g, const std::function<void(zn::Color&)>& change) {
  if (!g) return g;
  zn::Color c = g->color();
  change(c);
  g->SetColor(c);
  return g;
}
}  // namespace

zn::Graphic* GraphicExtension::ColorAlpha(zn::Graphic* g, float a) { return WithColor(g, [a](zn::Color& c) { c.a = a; }); }
zn::Graphic* GraphicExtension::ColorRed(zn::Graphic* g, float r) { return WithColor(g, [r](zn::Color& c) { c.r = r; }); }
zn::Graphic* GraphicExtension::ColorGreen(zn::Graphic* g, float gr) {
  return WithColor(g, [gr](zn::Color& c) { c.g = gr; });
}
zn::Graphic* GraphicExtension::ColorBlue(zn::Graphic* g, float b) { return WithColor(g, [b](zn::Color& c) { c.b = b; }); }
zn::Graphic* GraphicExtension::Color(zn::Graphic* g, zn::Color color) {
  if (g) g->SetColor(color);
  return g;
}

zn::Image* ImageExtension::FillAmount(zn::Image* image, float amount) {
  if (image) image->fillAmount = amount;
  return image;
}

// Unlike the setters, this returns the new copy rather than its argument, and null when there is
// nothing to copy.
zn::GameObject* ObjectExtension::Instantiate(const zn::GameObject* original, zn::GameObject* parent) {
  return original ? zn::Instantiate(original, parent) : nullptr;
}
zn::GameObject* ObjectExtension::Name(zn::GameObject* go, const std::string& name) {
  if (go) go->SetName(name);
  return go;
}
zn::GameObject* ObjectExtension::DontDestroyOnLoad(zn::GameObject* go) {
  if (go) go->DontDestroyOnLoad();
  return go;
}

// ---- rectangle transforms -------------------------------------------------------------------

zn::Vec3 RectTransformExtension::RelativePosition(const zn::RectTransform* rt, const zn::Transform* relativeTo) {
  if (!rt) return {};
  return relativeTo ? relativeTo->InverseTransformPoint(rt->position()) : rt->position();
}
// Scales each axis separately: a size of 100 by 50 under a lossy scale of (2, 3) gives 200 by 150.
zn::Vec2 RectTransformExtension::GetWorldSize(const zn::RectTransform* rt) {
  if (!rt) return {};
  zn::Vec2 s = rt->size();
  zn::Vec3 k = rt->lossyScale();
  return {s.x * k.x, s.y * k.y};
}
zn::RectTransform* RectTransformExtension::AnchorPosX(zn::RectTransform* rt, float x) {
  if (rt) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
  return rt;
}
zn::RectTransform* RectTransformExtension::AnchorPosY(zn::RectTransform* rt, float y) {
  if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
  return rt;
}
zn::RectTransform* RectTransformExtension::SetSizeWidth(zn::RectTransform* rt, float width) {
  // The first argument selects the axis: 0 is the width here, 1 the height in SetSizeHeight.
  if (rt) rt->SetSizeWithCurrentAnchors(0, width);
  return rt;
}
zn::RectTransform* RectTransformExtension::SetSizeHeight(zn::RectTransform* rt, float height) {
  if (rt) rt->SetSizeWithCurrentAnchors(1, height);
  return rt;
}
zn::RectTransform* RectTransformExtension::SetSize(zn::RectTransform* rt, zn::Vec2 size) {
  if (rt) rt->SetSize(size);
  return rt;
}
zn::Vec3 RectTransformExtension::GetCenterPosition(const zn::RectTransform* rt) {
  if (!rt) return {};
  zn::Vec3 c[4];
  rt->GetWorldCorners(c);
  // Averaging the four corners finds the centre wherever the pivot lies and also when the element
  // is rotated.
  return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

// ---- transforms -----------------------------------------------------------------------------

using TE = TransformExtension;

TE::T* TE::LocalPosition(T* t, zn::Vec3 v) {
  if (t) t->SetLocalPosition(v);
  return t;
}
// The null check must come first, because the other two axes are read from the transform before
// LocalPosition could do its own check. The other single-axis setters follow the same pattern.
TE::T* TE::LocalPositionX(T* t, float x) { return t ? LocalPosition(t, {x, t->localPosition().y, t->localPosition().z}) : t; }
TE::T* TE::LocalPositionY(T* t, float y) { return t ? LocalPosition(t, {t->localPosition().x, y, t->localPosition().z}) : t; }
TE::T* TE::LocalPositionZ(T* t, float z) { return t ? LocalPosition(t, {t->localPosition().x, t->localPosition().y, z}) : t; }
TE::T* TE::Position(T* t, zn::Vec3 v) {
  if (t) t->SetPosition(v);
  return t;
}
TE::T* TE::PositionX(T* t, float x) { return t ? Position(t, {x, t->position().y, t->position().z}) : t; }
TE::T* TE::PositionY(T* t, float y) { return t ? Position(t, {t->position().x, y, t->position().z}) : t; }
TE::T* TE::PositionZ(T* t, float z) { return t ? Position(t, {t->position().x, t->position().y, z}) : t; }
TE::T* TE::LocalRotation(T* t, zn::Quat q) {
  if (t) t->SetLocalRotation(q);
  return t;
}
TE::T* TE::Rotation(T* t, zn::Quat q) {
  if (t) t->SetRotation(q);
  return t;
}
TE::T* TE::LocalEulerAngles(T* t, zn::Vec3 e) {
  if (t) t->SetLocalEulerAngles(e);
  return t;
}
TE::T* TE::LocalEulerAnglesZ(T* t, float z) {
  if (!t) return t;
  // All three angles are read back and rewritten, so x and y take whatever values the engine
  // reports for the current rotation.
  zn::Vec3 e = t->localEulerAngles();
  return LocalEulerAngles(t, {e.x, e.y, z});
}
TE::T* TE::EulerAngles(T* t, zn::Vec3 e) {
  if (t) t->SetEulerAngles(e);
  return t;
}
TE::T* TE::EulerAnglesZ(T* t, float z) {
  if (!t) return t;
  zn::Vec3 e = t->eulerAngles();
  return EulerAngles(t, {e.x, e.y, z});
}
TE::T* TE::LocalScale(T* t, zn::Vec3 s) {
  if (t) t->SetLocalScale(s);
  return t;
}
TE::T* TE::LocalScaleX(T* t, float x) { return t ? LocalScale(t, {x, t->localScale().y, t->localScale().z}) : t; }
TE::T* TE::LocalScaleY(T* t, float y) { return t ? LocalScale(t, {t->localScale().x, y, t->localScale().z}) : t; }
TE::T* TE::LocalScaleZ(T* t, float z) { return t ? LocalScale(t, {t->localScale().x, t->localScale().y, z}) : t; }
// Runs from the inside out: position, then rotation, then scale. Each step returns its argument,
// so a null passes through all three.
TE::T* TE::Identity(T* t) { return LocalScaleIdentity(LocalRotationIdentity(LocalPositionIdentity(t))); }

TE::T* TE::Parent(T* t, T* parent, bool worldPositionStays) {
  if (t) t->SetParent(parent, worldPositionStays);
  return t;
}
TE::T* TE::LastSibling(T* t) {
  if (t) t->SetAsLastSibling();
  return t;
}
TE::T* TE::FirstSibling(T* t) {
  if (t) t->SetAsFirstSibling();
  return t;
}
TE::T* TE::SiblingIndex(T* t, int index) {
  if (t) t->SetSiblingIndex(index);
  return t;
}
TE::T* TE::SetSizeDelta(T* t, zn::Vec2 size) {
  // A plain transform has no rectangle, so the call then changes nothing.
  if (auto* rt = t ? t->gameObject()->rectTransform() : nullptr) rt->sizeDelta = size;
  return t;
}
// Copies local values only, so under differently placed parents the two objects still stand apart
// in the world. The rectangle part applies when both sides have one; its anchored position is
// written last, after the anchors, pivot and size, and so has the final say over the local
// position set first.
TE::T* TE::CopyInfo(T* t, const T* source) {
  if (!t || !source) return t;
  t->SetLocalPosition(source->localPosition());
  t->SetLocalRotation(source->localRotation());
  t->SetLocalScale(source->localScale());
  auto* to = t->gameObject()->rectTransform();
  auto* from = source->gameObject()->rectTransform();
  if (to && from) {
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->pivot = from->pivot;
    to->sizeDelta = from->sizeDelta;
    to->SetAnchoredPosition3D(from->anchoredPosition3D());
  }
  return t;
}
TE::T* TE::DestroyAllChildren(T* t, float delay) {
  if (!t) return t;
  // Counting upwards relies on destruction being deferred: the children keep their indices while
  // the loop runs. If they left the parent at once, every second one would be skipped.
  for (int i = 0; i < t->childCount(); ++i) SceneObjectExtension::DestroyGameObj(t->GetChild(i)->gameObject(), delay);
  return t;
}
// The transform's own object is not switched. Without recursive only direct children change; with
// it each child is set before its descendants.
TE::T* TE::SetActiveAllChildren(T* t, bool active, bool recursive) {
  if (!t) return t;
  for (int i = 0; i < t->childCount(); ++i) {
    T* child = t->GetChild(i);
    child->gameObject()->SetActive(active);
    if (recursive) SetActiveAllChildren(child, active, true);
  }
  return t;
}
zn::GameObject* TE::FindFirstActiveChild(const T* t) {
  return FindChild(t, [](zn::GameObject* c) { return c->activeSelf(); });
}
zn::GameObject* TE::FindFirstInactiveChild(const T* t) {
  return FindChild(t, [](zn::GameObject* c) { return !c->activeSelf(); });
}
// Looks at direct children only, in sibling order. The empty predicate is tested first, since
// calling an empty std::function throws.
zn::GameObject* TE::FindChild(const T* t, const std::function<bool(zn::GameObject*)>& predicate) {
  if (!t) return nullptr;
  for (int i = 0; i < t->childCount(); ++i) {
    zn::GameObject* child = t->GetChild(i)->gameObject();
    if (!predicate || predicate(child)) return child;
  }
  return nullptr;
}
std::string TE::GetPath(const T* t) {
  if (!t) return {};
  std::string path = t->gameObject()->name();
  // Climbs towards the root and puts each parent's name in front: from "c" to "b/c" to "a/b/c".
  for (const T* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
  return path;
}
std::optional<zn::Rect> TE::GetWordRect(const T* t) {
  // The isRect test also guards the static_cast below, which is valid only for a rectangle
  // transform.
  if (!t || !t->isRect()) {
    Log::E("TransformExtension", "[GetWordRect] transform is null");
    return std::nullopt;
  }
  zn::Vec2 size = static_cast<const zn::RectTransform*>(t)->size();
  zn::Vec3 k = t->lossyScale();
  zn::Vec3 p = t->position();
  float w = size.x * k.x, h = size.y * k.y;
  // A size of 4 by 2 at scale 2 and position (10, 20) becomes 8 by 4 with its corner at (6, 18).
  // Rotation is not taken into account.
  return zn::Rect(p.x - w / 2, p.y - h / 2, w, h);
}
bool TE::IsPositionIn(const T* t, zn::Vec2 position, bool worldSpace, float rectScale) {
  auto rect = GetWordRect(t);
  if (!rect) return false;
  zn::Vec2 p = position;
  // Only x and y of the converted point are kept, and without a main camera the answer is false.
  if (!worldSpace) {
    zn::Camera* cam = zn::Camera::main();
    if (!cam) return false;
    zn::Vec3 w = cam->ScreenToWorldPoint(position);
    p = {w.x, w.y};
  }
  zn::Vec2 c = rect->center();
  float w = rect->width * rectScale, h = rect->height * rectScale;
  // Shifting the corner by half the new size keeps the centre fixed: the 8 by 4 rectangle about
  // (10, 20) at rectScale 1.5 becomes 12 by 6 from (4, 17).
  return zn::Rect(c.x - w / 2, c.y - h / 2, w, h).Contains(p);
}

// All hits are searched, not just the first, so a target covered by another element still counts.
bool EventSystemExtension::IsPointerOverUIObject(zn::Vec2 screenPosition, const zn::GameObject* target) {
  std::vector<zn::RaycastResult> hits;
  zn::EventSystem::Get().RaycastAll(screenPosition, hits);
  if (!target) return !hits.empty();
  for (auto& h : hits)
    if (h.gameObject && (h.gameObject.get() == target || h.gameObject->IsChildOf(target))) return true;
  return false;
}
