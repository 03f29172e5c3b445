/*
 * Each frame, flattens the active object tree into a list of hit-testable graphics, then sends
 * notifications for the selection's keys, the touches and the mouse. BuildTargets has to run
 * before any hit test, since ForEachHit walks the lists it fills. ProcessPointer hit-tests one
 * pointer and passes the result to the press, release, hover and drag steps, which share state
 * through that pointer's PointerEventData. Handlers may destroy objects or change the selection,
 * so objects are held in Refs and looked up again after a delivery.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace zn {

// Reads the live selection, not the one at the time the event was sent.
GameObject* BaseEventData::selectedObject() const { return EventSystem::Get().currentSelectedGameObject(); }

// Holds Refs rather than raw pointers, so Execute can skip a component that an earlier handler
// destroyed.
void detail::SnapshotComponents(GameObject* go, std::vector<Ref<Component>>& out) {
  out.reserve(go->components().size());
  for (auto& c : go->components()) out.emplace_back(c.get());
}

EventSystem& EventSystem::Get() {
  // The initialiser runs once, so the hooks are added once. The object is never deleted, which
  // keeps the pointer captured by the hooks valid.
  static EventSystem* es = [] {
    auto* e = new EventSystem();
    Input::Install();
    World::Get().AddHook(FramePhase::EventDispatch, [e] { e->Process(); });
    World::Get().resetting.Add([e] { e->Clear(); });
    return e;
  }();
  return *es;
}

void EventSystem::Clear() {
  pointers_.clear();
  selected_.reset();
  targets_.clear();
  order_.clear();
  // No frame matches -1, so the next hit test rebuilds the lists.
  builtFrame_ = -1;
}

// ---- raycast targets ----------------------------------------------------------------------------

void EventSystem::BuildTargets() {
  canvases_.clear();
  masks_.clear();
  targets_.clear();
  depthCounter_ = 0;
  canvases_.push_back({});  // 0: "no canvas" (graphics outside a canvas are not drawn, so not hit)
  Mat4 identity;
  World::Get().ForEachRoot([&](GameObject* g) { CollectTargets(g, identity, 0, -1); });

  // Topmost first: (layer, order) of the sorting canvas, then later draw order.
  order_.resize(targets_.size());
  // Targets are collected in rising depth, so the reversed list is already topmost first when they
  // share one canvas, and the sort below is skipped. Three targets start as 2, 1, 0.
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(targets_.size() - 1 - i);
  auto above = [this](int a, int b) {
    const SortCanvas& ca = canvases_[targets_[a].sortCanvas];
    const SortCanvas& cb = canvases_[targets_[b].sortCanvas];
    if (ca.layer != cb.layer) return ca.layer > cb.layer;
    if (ca.order != cb.order) return ca.order > cb.order;
    // Depth is unique per object, so no two targets tie and the order is fully determined.
    return targets_[a].depth > targets_[b].depth;
  };
  if (!std::is_sorted(order_.begin(), order_.end(), above)) std::sort(order_.begin(), order_.end(), above);
  builtFrame_ = Time::frameCount;
}

// Walks the tree parent first, carrying down the world matrix, the current sorting canvas and the
// innermost mask. The last two are indices into canvases_ and masks_; 0 means no canvas and -1 no
// mask.
void EventSystem::CollectTargets(GameObject* go, const Mat4& parent, int sortCanvas, int mask) {
  if (!go->activeInHierarchy()) return;
  Transform* tr = go->transform();
  Mat4 world = parent * tr->LocalMatrix();
  Graphic* graphic = nullptr;
  bool hasMask = false;
  static const TypeInfo* const kGraphic = &Graphic::StaticType();
  static const TypeInfo* const kCanvas = &Canvas::StaticType();
  static const TypeInfo* const kGroup = &CanvasGroup::StaticType();
  static const TypeInfo* const kMask = &RectMask2D::StaticType();
  for (auto& up : go->components()) {
    Component* c = up.get();
    if (c == tr || !c->enabled() || c->destroyPending()) continue;
    const TypeInfo* t = &c->Type();
    // Climbs the type's base chain until it meets one of the four known types, so derived graphics
    // count as graphics. Other components end with t null and are skipped.
    for (; t; t = t->base)
      if (t == kGraphic || t == kCanvas || t == kGroup || t == kMask) break;
    if (!t) continue;
    if (t == kGraphic) {
      if (!graphic) graphic = static_cast<Graphic*>(c);
    } else if (t == kCanvas) {
      auto* cv = static_cast<Canvas*>(c);
      // A nested canvas without overrideSorting stays in its parent's sorting entry, and its
      // graphics compete there by depth alone.
      if (sortCanvas == 0 || cv->overrideSorting) {
        canvases_.push_back({cv->sortingLayerValue(), cv->sortingOrder, cv->worldCamera()});
        sortCanvas = int(canvases_.size() - 1);
      }
    } else if (t == kGroup) {
      // Leaving here also drops this object's own graphic, whatever the component order, because
      // targets are added after the loop. A group deeper down can't turn hits back on.
      if (!static_cast<CanvasGroup*>(c)->blocksRaycasts) return;  // nothing below takes hits
    } else {
      hasMask = true;
    }
  }
  Mat4 inv;
  bool invertible = false;
  Rect rect;
  if (tr->isRect() && (graphic || hasMask)) {
    Vec3 sx = world.GetColumn3(0), sy = world.GetColumn3(1);
    // The cross product of the x and y axes vanishes when a scale of 0 flattens the rectangle.
    // Such an object can't be hit, and a mask on it blocks everything below it.
    invertible = Vec3::Cross(sx, sy).SqrLength() > 1e-24f;
    inv = world.InverseAffine();
    rect = static_cast<RectTransform*>(tr)->rect();
  }
  Camera* cam = canvases_[sortCanvas].camera ? canvases_[sortCanvas].camera : Camera::main();
  if (hasMask) {
    // Added before this object's own graphic is stored, so that graphic is clipped by it as well
    // as the children. The parent index links outwards: with mask 1 inside mask 0, the chain runs
    // 1, 0, -1.
    masks_.push_back({inv, rect, mask, cam, invertible});
    mask = int(masks_.size() - 1);
  }
  // Counts every object that gets this far, graphic or not, so children rank above their parent
  // and later siblings above earlier ones.
  int depth = depthCounter_++;
  if (graphic && graphic->raycastTarget && sortCanvas != 0 && tr->isRect() && invertible) {
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    const Vec3 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
    for (const Vec3& c : corners) {
      Vec2 sp = cam->WorldToScreenPoint(world.MultiplyPoint(c));
      mn = {std::min(mn.x, sp.x), std::min(mn.y, sp.y)};
      mx = {std::max(mx.x, sp.x), std::max(mx.y, sp.y)};
    }
    // Screen-aligned bounds of the four corners, widened by one pixel on each side. Corners
    // spanning x 100 to 200 give a box starting at 99 with width 102, ending at 201.
    Rect box{mn.x - 1, mn.y - 1, mx.x - mn.x + 2, mx.y - mn.y + 2};
    targets_.push_back({go, graphic, inv, rect, box, sortCanvas, mask, depth});
  }
  int n = go->childCount();
  for (int i = 0; i < n; ++i) CollectTargets(go->GetChild(i), world, sortCanvas, mask);
}

// Tests from cheap to exact: screen box, then the point projected into the graphic's own
// rectangle, then each enclosing mask. The cache holds -1 for untested, 0 for outside and 1 for
// inside, and is valid for one screen point only.
bool EventSystem::HitCandidate(const Candidate& c, Vec2 screen, std::vector<signed char>& cache, Vec3* world) const {
  if (!c.screenBox.Contains(screen)) return false;
  Camera* cam = canvases_[c.sortCanvas].camera ? canvases_[c.sortCanvas].camera : Camera::main();
  Vec2 local;
  if (!cam->ScreenPointToLocalPoint(c.worldToLocal, screen, local) || !c.rect.Contains(local)) return false;
  for (int m = c.mask; m >= 0; m = masks_[m].parent) {
    signed char& v = cache[m];
    if (v < 0) {
      const Mask& k = masks_[m];
      Vec2 ml;
      v = k.usable && k.camera->ScreenPointToLocalPoint(k.worldToLocal, screen, ml) && k.rect.Contains(ml) ? 1 : 0;
    }
    if (!v) return false;
  }
  // The hit lies on the rectangle's plane, so local z is 0; inverting worldToLocal brings it back
  // to world space.
  if (world) world->operator=(c.worldToLocal.InverseAffine().MultiplyPoint({local.x, local.y, 0}));
  return true;
}

// Hits at a screen point, topmost first, until visit returns false.
template <class Visit>
void EventSystem::ForEachHit(Vec2 screen, Visit visit) {
  // During Process the frame's lists are reused for each pointer. Outside it they are rebuilt
  // every time, since objects may have moved since dispatch.
  if (builtFrame_ != Time::frameCount || !processing_) BuildTargets();
  maskCache_.assign(masks_.size(), -1);
  for (int i : order_) {
    const Candidate& c = targets_[i];
    Vec3 w;
    if (!HitCandidate(c, screen, maskCache_, &w) || !c.go) continue;
    const SortCanvas& sc = canvases_[c.sortCanvas];
    // Filled by position, so the values must follow the field order of RaycastResult.
    if (!visit(RaycastResult{c.go, c.graphic, sc.camera ? sc.camera : Camera::main(), w, screen, sc.layer, sc.order,
                             c.depth}))
      return;
  }
}

bool EventSystem::Raycast(Vec2 screen, RaycastResult& out) {
  out.Clear();
  bool hit = false;
  ForEachHit(screen, [&](const RaycastResult& r) {
    out = r;
    hit = true;
    return false;
  });
  return hit;
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
  out.clear();
  ForEachHit(screen, [&](const RaycastResult& r) {
    out.push_back(r);
    return true;
  });
}

// ---- queries ------------------------------------------------------------------------------------

PointerEventData& EventSystem::Pointer(int id) {
  auto it = pointers_.find(id);
  if (it != pointers_.end()) return it->second;
  // Creates the record on first use. Map references stay valid when other pointers are added or
  // removed, so callers can hold on to the result.
  PointerEventData& p = pointers_[id];
  p.pointerId = id;
  return p;
}

const PointerEventData* EventSystem::GetPointerData(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
  // The mouse has no role of its own while a finger is down, so its id is swapped for the primary
  // touch.
  if (id == kMousePointerId && Input::primaryTouchId() >= 0) id = Input::primaryTouchId();
  const PointerEventData* p = GetPointerData(id);
  return p && p->pointerEnter;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selected_.get() == go) return;
  Ref<GameObject> next(go);
  baseData_.Reset();
  if (GameObject* old = selected_.get()) {
    // Cleared before the notification, so the handler sees no selection and a selection it makes
    // itself can be detected afterwards.
    selected_.reset();
    Execute(old, baseData_, &IDeselectHandler::OnDeselect);
  }
  // The deselected object's handler may have chosen another selection, or destroyed the new one.
  if (selected_ || !next) return;
  selected_ = next;
  Execute(next.get(), baseData_, &ISelectHandler::OnSelect);
}

// ---- dispatch -----------------------------------------------------------------------------------

void EventSystem::Process() {
  processing_ = true;
  // The targets are what a pointer can hit; with no finger and no mouse (a headless run before its
  // first tap) nothing is hit-tested, and a hit test outside Process builds them afresh anyway.
  if (!Input::touches().empty() || Input::mousePresent()) BuildTargets();
  else builtFrame_ = -1;

  ProcessSelection();

  const auto& touches = Input::touches();
  for (const Touch& t : touches) {
    PointerEventData& p = Pointer(t.fingerId);
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // A new touch has no earlier position to measure from, so the difference would show up as a
    // false jump.
    if (pressed) p.delta = {};
    else p.delta = t.position - p.position;
    p.position = t.position;
    p.button = InputButton::Left;
    p.scrollDelta = {};
    ProcessPointer(p, pressed, released);
    if (released) {
      // A lifted finger no longer hovers, so exits are sent while the record still exists. The
      // mouse record is kept between frames instead.
      HandleEnterExit(p, nullptr);
      pointers_.erase(t.fingerId);
    }
  }
  // Fingers that vanished without an end phase (input reset): let them go quietly.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    int id = it->first;
    bool alive = id == kMousePointerId ||
                 std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    it = alive ? std::next(it) : pointers_.erase(it);
  }

  // The mouse acts only while no finger is down (a touch already stands for it).
  if (touches.empty() && Input::mousePresent()) {
    PointerEventData& p = Pointer(kMousePointerId);
    Vec2 pos = Input::rawMousePosition();
    p.delta = pos - p.position;
    p.position = pos;
    p.scrollDelta = {0, Input::mouseScrollDelta()};
    p.button = InputButton::Left;
    ProcessPointer(p, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
  }
  processing_ = false;
}

// A press and a release in the same frame are both handled, in that order. The release returns
// early, so movement in that frame sends no drag.
void EventSystem::ProcessPointer(PointerEventData& p, bool pressed, bool released) {
  Raycast(p.position, p.pointerCurrentRaycast);
  // Handlers may destroy objects at once: every use after a delivery goes through a Ref.
  Ref<GameObject> current = p.pointerCurrentRaycast.gameObject;

  if (pressed) {
    HandleEnterExit(p, current.get());
    ProcessPress(p, current);
  }
  if (released) {
    ProcessRelease(p, current);
    return;
  }
  HandleEnterExit(p, current.get());
  ProcessDrag(p);
  if (p.IsScrolling() && current) {
    p.Reset();
    ExecuteHierarchy(current.get(), p, &IScrollHandler::OnScroll);
  }
}

void EventSystem::ProcessPress(PointerEventData& p, Ref<GameObject> current) {
  p.Reset();
  p.eligibleForClick = true;
  p.delta = {};
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  p.pressEventCamera = p.pointerCurrentRaycast.camera;

  // Pressing outside the selection drops it.
  if (GetEventHandler<ISelectHandler>(current.get()) != selected_.get()) SetSelectedGameObject(nullptr);

  Ref<GameObject> pressTarget = ExecuteHierarchy(current.get(), p, &IPointerDownHandler::OnPointerDown);
  // With no down handler in the hierarchy, the nearest click handler becomes the press target, so
  // a widget that only handles clicks still gets its click.
  if (!pressTarget) pressTarget = GetEventHandler<IPointerClickHandler>(current.get());

  float now = Time::unscaledTime;
  // With the default 0.3 seconds, presses on one object at 1.0 and 1.2 count as 1 and 2; another
  // at 1.6 starts again at 1.
  if (pressTarget && pressTarget.get() == p.lastPress.get() && now - p.clickTime < multiClickTime) ++p.clickCount;
  else p.clickCount = 1;
  p.clickTime = now;

  p.pointerPress = pressTarget;
  p.rawPointerPress = current;
  p.lastPress = pressTarget;

  p.pointerDrag = GetEventHandler<IDragHandler>(current.get());
  if (GameObject* d = p.pointerDrag.get()) Execute(d, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& p, Ref<GameObject> current) {
  p.Reset();
  if (GameObject* press = p.pointerPress.get()) Execute(press, p, &IPointerUpHandler::OnPointerUp);

  GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(current.get());
  // Fetched again because the up handler may have destroyed the object. The null check matters
  // too: without it, an empty press target would equal an empty click target.
  GameObject* press = p.pointerPress.get();
  if (press && press == clickTarget && p.eligibleForClick) Execute(press, p, &IPointerClickHandler::OnPointerClick);
  if (p.pointerDrag && p.dragging && current) ExecuteHierarchy(current.get(), p, &IDropHandler::OnDrop);

  p.eligibleForClick = false;
  p.pointerPress.reset();
  p.rawPointerPress.reset();
  // End drag comes last, after the drop, and its handler already finds pointerPress empty.
  if (GameObject* d = p.pointerDrag.get(); d && p.dragging) Execute(d, p, &IEndDragHandler::OnEndDrag);
  p.dragging = false;
  p.pointerDrag.reset();
}

void EventSystem::ProcessDrag(PointerEventData& p) {
  if (!p.IsPointerMoving() || !p.pointerDrag) return;
  if (!p.dragging) {
    float t = float(dragThreshold);
    // Compares squared distances to avoid a root. With a threshold of 10, a move of (6, 7) gives
    // 85 and waits, while (6, 8) gives 100 and starts the drag.
    if (p.useDragThreshold && (p.pressPosition - p.position).SqrLength() < t * t) return;
    p.Reset();
    Execute(p.pointerDrag.get(), p, &IBeginDragHandler::OnBeginDrag);
    p.dragging = true;
  }
  if (!p.dragging) return;
  // A drag taken by another object (a scroll view around a button) ends the press at once.
  if (p.pointerPress.get() != p.pointerDrag.get()) {
    if (GameObject* press = p.pointerPress.get()) {
      p.Reset();
      Execute(press, p, &IPointerUpHandler::OnPointerUp);
    }
    p.eligibleForClick = false;
    p.pointerPress.reset();
    p.rawPointerPress.reset();
  }
  p.Reset();
  if (GameObject* d = p.pointerDrag.get()) Execute(d, p, &IDragHandler::OnDrag);
}

namespace {
// Nearest object that is an ancestor of both, counting the objects themselves; null if either is
// null or they share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
  Ref<GameObject> target(newEnter);
  GameObject* old = p.pointerEnter.get();
  if (!newEnter || !old) {
    // Leave everything (also when the hovered object has gone).
    std::vector<Ref<GameObject>> hovered;
    // Swapped out first, so the loop runs over a local list that handlers can't change through the
    // record.
    hovered.swap(p.hovered);
    for (auto& h : hovered)
      if (GameObject* g = h.get()) {
        p.Reset();
        Execute(g, p, &IPointerExitHandler::OnPointerExit);
      }
    p.pointerEnter.reset();
    if (!target) return;
    old = nullptr;
  }
  if (old == target.get()) return;
  // Ancestors shared by both objects stay hovered and hear nothing. Moving from button A to button
  // B in one panel exits A and enters B, while the panel keeps its state.
  GameObject* root = CommonRoot(old, target.get());
  std::vector<Ref<GameObject>> leaving, entering;
  for (GameObject* g = old; g && g != root; g = g->parent()) leaving.emplace_back(g);
  for (GameObject* g = target.get(); g && g != root; g = g->parent()) entering.emplace_back(g);
  for (auto& r : leaving) {
    if (GameObject* g = r.get()) {
      p.Reset();
      Execute(g, p, &IPointerExitHandler::OnPointerExit);
    }
    std::erase(p.hovered, r);
  }
  p.pointerEnter = target;
  p.enterEventCamera = p.pointerCurrentRaycast.camera;
  for (auto& r : entering)
    if (GameObject* g = r.get()) {
      p.Reset();
      Execute(g, p, &IPointerEnterHandler::OnPointerEnter);
      p.hovered.push_back(r);
    }
}

void EventSystem::ProcessSelection() {
  // The Ref keeps naming the object selected at the start, so it can be compared with the
  // selection after its handlers have run.
  Ref<GameObject> selRef = selected_;
  GameObject* sel = selRef.get();
  if (!sel) return;
  if (!sel->activeInHierarchy()) return;
  baseData_.Reset();
  Execute(sel, baseData_, &IUpdateSelectedHandler::OnUpdateSelected);
  // Key handling stops if the handler consumed the event, destroyed the object or moved the
  // selection.
  if (baseData_.used || !selRef || selected_.get() != selRef.get()) return;

  axisData_.Reset();
  axisData_.moveDir = MoveDirection::None;
  // One direction per frame: left wins over right, and both win over up and down.
  if (Input::GetKeyDown(KeyCode::LeftArrow)) axisData_.moveDir = MoveDirection::Left;
  else if (Input::GetKeyDown(KeyCode::RightArrow)) axisData_.moveDir = MoveDirection::Right;
  else if (Input::GetKeyDown(KeyCode::UpArrow)) axisData_.moveDir = MoveDirection::Up;
  else if (Input::GetKeyDown(KeyCode::DownArrow)) axisData_.moveDir = MoveDirection::Down;
  // Indexed by MoveDirection, so the entries must keep the enum's order: left, up, right, down,
  // none.
  static const Vec2 kDirs[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {0, 0}};
  axisData_.moveVector = kDirs[int(axisData_.moveDir)];
  if (axisData_.moveDir != MoveDirection::None) Execute(selRef.get(), axisData_, &IMoveHandler::OnMove);
  baseData_.Reset();
  if (Input::GetKeyDown(KeyCode::Return)) Execute(selRef.get(), baseData_, &ISubmitHandler::OnSubmit);
  if (Input::GetKeyDown(KeyCode::Escape)) Execute(selRef.get(), baseData_, &ICancelHandler::OnCancel);
}

}  // namespace zn
