/*
 * Answers size queries by scanning an object's components, and recomputes layouts from their
 * topmost roots. Controllers register themselves and changed rectangles are marked; the frame's
 * layout phase turns both into a list of roots and runs ForceRebuild on each outermost one. A
 * rebuild finishes the width for the whole subtree before it starts on the height. The registry is
 * one shared static, with bookkeeping that allows a rebuild to start inside another.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <deque>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"

namespace zn {

ZN_REGISTER(LayoutElement)

void LayoutElement::Fields(FieldVisitor& v) {
  v("ignoreLayout", ignoreLayout);
  v("minWidth", minWidthValue);
  v("minHeight", minHeightValue);
  v("preferredWidth", preferredWidthValue);
  v("preferredHeight", preferredHeightValue);
  v("flexibleWidth", flexibleWidthValue);
  v("flexibleHeight", flexibleHeightValue);
  v("layoutPriority", priority);
}

// ---- queries ------------------------------------------------------------------------------------

namespace {

enum class Query { Min, Preferred, Flexible };

float Read(const ILayoutElement* e, Query q, int axis) {
  switch (q) {
    case Query::Min: return axis ? e->minHeight() : e->minWidth();
    case Query::Preferred: return axis ? e->preferredHeight() : e->preferredWidth();
    case Query::Flexible: return axis ? e->flexibleHeight() : e->flexibleWidth();
  }
  return 0;
}

// Highest priority wins; equal priorities take the largest; negative values are "not set".
float Property(const RectTransform* rect, Query q, int axis, float fallback) {
  if (!rect) return fallback;
  float best = fallback;
  int bestPriority = -1000000;
  bool any = false;
  for (auto& c : rect->gameObject()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || !c->isActiveAndEnabled()) continue;
    float v = Read(e, q, axis);
    if (v < 0) continue;
    int p = e->layoutPriority();
    // The first set value is taken whatever its priority. With 100 at priority 1 and 160 at
    // priority 0 the result is 100; if the first were -1 it would be skipped and the result would
    // be 160.
    if (!any || p > bestPriority) {
      best = v;
      bestPriority = p;
      any = true;
    } else if (p == bestPriority) {
      best = std::max(best, v);
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return Property(rect, Query::Min, axis, 0); }
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  // A preferred size below the minimum is raised to it: minimum 120 and preferred 80 give 120.
  return std::max(GetMinSize(rect, axis), Property(rect, Query::Preferred, axis, 0));
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) { return Property(rect, Query::Flexible, axis, 0); }
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  auto* e = rect ? rect->GetComponent<LayoutElement>() : nullptr;
  // A disabled LayoutElement does not take its object out of layout.
  return e && e->isActiveAndEnabled() && e->ignoreLayout;
}

// ---- rebuilding ---------------------------------------------------------------------------------

namespace {

struct Registry {
  std::vector<Ref<Component>> controllers;
  std::vector<Ref<RectTransform>> dirty;
  bool hooked = false;
  // Kept between frames so a steady frame's rebuild allocates nothing: one node list per nesting
  // depth (a controller may rebuild another layout from inside a rebuild), and the roots.
  std::deque<std::vector<GameObject*>> nodes;
  int depth = 0;
  std::vector<RectTransform*> roots;
  bool rebuilding = false;
};

Registry& R() {
  static Registry r;
  return r;
}

void Hook() {
  // The phase hook is added on first use and once only; a second one would run the whole rebuild
  // twice per frame.
  if (R().hooked) return;
  R().hooked = true;
  World::Get().AddHook(FramePhase::Layout, [] { LayoutRebuilder::RebuildAll(); });
}

// Climbs while each parent has an enabled LayoutGroup, because a size change inside may alter what
// those groups need. The first parent without one ends the climb, even if there are more groups
// above it. `rect` must not be null.
RectTransform* LayoutRoot(RectTransform* rect) {
  RectTransform* r = rect;
  for (GameObject* p = r->gameObject()->parent(); p; p = p->parent()) {
    auto* g = p->GetComponent<LayoutGroup>();
    if (!g || !g->isActiveAndEnabled() || !p->rectTransform()) break;
    r = p->rectTransform();
  }
  return r;
}

// Pre-order: a parent always comes before its descendants, which ForceRebuild relies on in both
// directions. An inactive object drops its whole subtree.
void Collect(GameObject* g, std::vector<GameObject*>& out) {
  if (!g->activeInHierarchy()) return;
  out.push_back(g);
  for (int i = 0; i < g->childCount(); ++i) Collect(g->GetChild(i), out);
}

}  // namespace

void LayoutRebuilder::Register(Component* c) {
  Hook();
  auto& list = R().controllers;
  if (std::find(list.begin(), list.end(), Ref<Component>(c)) == list.end()) list.emplace_back(c);
}

void LayoutRebuilder::Unregister(Component* c) { std::erase(R().controllers, Ref<Component>(c)); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect) return;
  Hook();
  // The root is found now, from the hierarchy as it stands at the call. Repeated marks are fine,
  // since RebuildAll removes duplicates.
  R().dirty.emplace_back(LayoutRoot(rect));
}

void LayoutRebuilder::ForceRebuild(RectTransform* root) {
  if (!root || !root->gameObject()->activeInHierarchy()) return;
  Registry& r = R();
  if (size_t(r.depth) == r.nodes.size()) r.nodes.emplace_back();
  // This reference stays valid if a nested rebuild appends another list, because a deque does not
  // move its elements when it grows at the end.
  std::vector<GameObject*>& nodes = r.nodes[size_t(r.depth)];
  nodes.clear();
  ++r.depth;
  // Gives the depth slot back on every way out of the function.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{r.depth};
  Collect(root->gameObject(), nodes);
  // Width runs completely before height, so wrapped text can measure its height against its final
  // width.
  for (int axis = 0; axis < 2; ++axis) {
    // Inputs children first (reverse pre-order), then sizes parents first, fitters before groups.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
      for (auto& c : (*it)->components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->isActiveAndEnabled()) {
          if (axis == 0) e->CalculateLayoutInputHorizontal();
          else e->CalculateLayoutInputVertical();
        }
    for (GameObject* g : nodes) {
      // The first pass runs controllers that size their own object, the second those that place
      // children, so a group works with the fitted size.
      for (int pass = 0; pass < 2; ++pass)
        for (auto& c : g->components())
          if (auto* l = dynamic_cast<ILayoutController*>(c.get());
              l && c->isActiveAndEnabled() && l->controlsSelf() == (pass == 0)) {
            if (axis == 0) l->SetLayoutHorizontal();
            else l->SetLayoutVertical();
          }
    }
  }
}

void LayoutRebuilder::RebuildAll() {
  Registry& r = R();
  std::erase_if(r.controllers, [](const Ref<Component>& c) { return !c; });
  std::vector<RectTransform*> local;
  // A nested call builds its own list, because the outer one is still iterating over r.roots.
  std::vector<RectTransform*>& roots = r.rebuilding ? local : r.roots;
  roots.clear();
  bool outer = !r.rebuilding;
  r.rebuilding = true;
  struct Leave {
    bool& flag;
    bool outer;
    ~Leave() {
      // Only the outermost call clears the flag; a nested one would otherwise let a later call
      // overwrite the list in use.
      if (outer) flag = false;
    }
  } leave{r.rebuilding, outer};
  for (auto& d : r.dirty)
    if (RectTransform* t = d.get()) roots.push_back(t);
  // Emptied before any rebuilding, so marks made during the rebuilds survive for the next run.
  r.dirty.clear();
  // Enabled controllers contribute their root on every run, whether marked or not.
  for (auto& c : r.controllers)
    if (Component* comp = c.get(); comp && comp->isActiveAndEnabled() && comp->rectTransform())
      roots.push_back(LayoutRoot(comp->rectTransform()));
  // The order by address has no meaning for the hierarchy; it only brings duplicates together for
  // std::unique.
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  // A root inside another root's subtree is rebuilt with it.
  for (RectTransform* t : roots) {
    bool nested = false;
    for (RectTransform* o : roots)
      if (o != t && t->gameObject()->IsChildOf(o->gameObject())) nested = true;
    if (!nested) ForceRebuild(t);
  }
}

}  // namespace zn
