// Turns the frame's raw pointers into interface notifications.
//
// Each touch is its own pointer (its finger id); the mouse is pointer -1 and only acts while no
// finger is down (the first touch already reads as the mouse). Per frame and pointer: hit test, then
// press -> enter, down (to the nearest ancestor with a down handler, else with a click handler) and
// initialise-potential-drag (to the nearest ancestor with a drag handler); movement past
// `dragThreshold` pixels from the press -> begin drag, then one drag per frame the pointer moves; a
// drag target other than the press target sends the press target its up at once and cancels its
// click; release -> up, click (if released over the same click target and still eligible), drop (to
// the object under the pointer), end drag. Every component of the receiving object that implements
// the kind gets it; inactive objects and disabled components get nothing.
#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace zn {

class EventSystem {
 public:
  static constexpr int kMousePointerId = -1;

  // The one event system; the first call installs its frame hooks (and the input phase's).
  static EventSystem& Get();
  static void Install() { Get(); }

  // Pixels a pointer must move from its press point before a drag begins.
  int dragThreshold = 10;
  // Seconds within which a second press on the same object counts as a double click.
  float multiClickTime = 0.3f;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);

  // Whether a pointer is over an interface element (a raycast target). -1 asks about the mouse,
  // which while a finger is down is the first touch.
  bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
  // The live record of a pointer (null when it is not down or hovering).
  const PointerEventData* GetPointerData(int pointerId) const;

  // Hit test at a screen point against this frame's raycast targets: topmost first.
  bool Raycast(Vec2 screen, RaycastResult& out);
  void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out);

  // One frame of dispatch (the event-dispatch phase calls it).
  void Process();
  // Forgets every pointer and the selection (world reset).
  void Clear();

  // ---- delivery helpers (also for components that forward notifications) ----
  // Sends to every live component of target implementing H; true when at least one got it.
  template <class H, class D>
  static bool Execute(GameObject* target, D& data, void (H::*method)(D&));
  // The object that would receive H: target or its nearest ancestor with a live H component.
  template <class H>
  static GameObject* GetEventHandler(GameObject* target);
  template <class H>
  static bool CanHandle(GameObject* go);
  template <class H, class D>
  static GameObject* ExecuteHierarchy(GameObject* target, D& data, void (H::*method)(D&)) {
    Ref<GameObject> h(GetEventHandler<H>(target));  // a handler may destroy its own object at once
    if (h && Execute(h.get(), data, method)) return h.get();
    return nullptr;
  }

 private:
  EventSystem() = default;
  struct Candidate;
  struct Mask;
  void BuildTargets();
  template <class Visit>
  void ForEachHit(Vec2 screen, Visit visit);
  void CollectTargets(GameObject* go, const Mat4& parent, int sortCanvas, int mask);
  bool HitCandidate(const Candidate& c, Vec2 screen, std::vector<signed char>& maskCache, Vec3* world) const;
  void ProcessPointer(PointerEventData& p, bool pressed, bool released);
  void ProcessPress(PointerEventData& p, Ref<GameObject> current);
  void ProcessRelease(PointerEventData& p, Ref<GameObject> current);
  void ProcessDrag(PointerEventData& p);
  void HandleEnterExit(PointerEventData& p, GameObject* newEnter);
  void ProcessSelection();
  PointerEventData& Pointer(int id);

  struct SortCanvas {
    int layer = 0, order = 0;
    Camera* camera = nullptr;
  };
  struct Mask {
    Mat4 worldToLocal;
    Rect rect;
    int parent = -1;
    Camera* camera = nullptr;
    bool usable = true;
  };
  struct Candidate {
    Ref<GameObject> go;  // checked on a hit: a handler may have destroyed it at once
    Graphic* graphic = nullptr;
    Mat4 worldToLocal;
    Rect rect;
    Rect screenBox;  // quick rejection before the exact projection
    int sortCanvas = 0;
    int mask = -1;
    int depth = 0;
  };
  std::vector<SortCanvas> canvases_;
  std::vector<Mask> masks_;
  std::vector<Candidate> targets_;
  std::vector<int> order_;  // targets_ indices, topmost first
  std::vector<signed char> maskCache_;
  int depthCounter_ = 0;
  int64_t builtFrame_ = -1;

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  BaseEventData baseData_;
  AxisEventData axisData_;
  bool processing_ = false;
};

// ---- templates ----------------------------------------------------------------------------------

namespace detail {
// Live components of go (snapshot: a handler may add, remove or destroy components while it runs).
void SnapshotComponents(GameObject* go, std::vector<Ref<Component>>& out);
}  // namespace detail

template <class H>
bool EventSystem::CanHandle(GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  for (auto& c : go->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->destroyPending()) return true;
  return false;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* target) {
  for (GameObject* g = target; g; g = g->parent())
    if (CanHandle<H>(g)) return g;
  return nullptr;
}

template <class H, class D>
bool EventSystem::Execute(GameObject* target, D& data, void (H::*method)(D&)) {
  if (!target || !target->activeInHierarchy()) return false;
  std::vector<Ref<Component>> comps;
  detail::SnapshotComponents(target, comps);
  bool any = false;
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      (h->*method)(data);
      any = true;
    }
  }
  return any;
}

}  // namespace zn
