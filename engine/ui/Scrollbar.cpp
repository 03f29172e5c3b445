/*
 * Maps a value and a handle size, both fractions of the bar, to the anchors of the handle's
 * rectangle, and maps pointer presses and drags back to a value. Both the public setters and the
 * pointer path end in Set, which limits, snaps and stores the value before it moves the handle and
 * notifies.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ZN_ENUM_NAMES(zn::Scrollbar::Direction, "LeftToRight, RightToLeft, BottomToTop, TopToBottom")

namespace zn {

ZN_REGISTER(Scrollbar)

void Scrollbar::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("handleRect", handleRect);
  v("direction", direction);
  v("value", value_);
  v("size", size_);
  v("numberOfSteps", numberOfSteps);
  v("onValueChanged", onValueChanged);
}

void Scrollbar::Methods(MethodRegistrar<Scrollbar>& r) {
  r.Add("SetInteractable", &Selectable::SetInteractable);
  r.Add("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::Start() { UpdateVisuals(); }

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
  // NaN must be replaced first, since std::clamp would let it through.
  v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
  // N steps leave N - 1 gaps: with 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5. A count of 1
  // would divide by zero, so it stays continuous.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  // Compared after snapping, so a drag within one step raises no event.
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetSize(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handleRect.get();
  if (!h) return;
  float v = reversed() ? 1 - value_ : value_;
  // The handle travels over 1 - size: value 0.5 with size 0.2 spans 0.4 to 0.6, and value 1 spans
  // 0.8 to 1.
  float lo = v * (1 - size_), hi = lo + size_;
  int a = axis();
  Vec2 mn = h->anchorMin, mx = h->anchorMax;
  (a == 0 ? mn.x : mn.y) = lo;
  (a == 0 ? mx.x : mx.y) = hi;
  (a == 0 ? mn.y : mn.x) = 0;
  (a == 0 ? mx.y : mx.x) = 1;
  h->SetAnchors(mn, mx);
  h->sizeDelta = {0, 0};
  h->SetAnchoredPosition({0, 0});
}

void Scrollbar::SetFromPointer(const PointerEventData& e) {
  RectTransform* h = handleRect.get();
  Transform* area = h ? h->parent() : nullptr;
  if (!area || !area->isRect()) return;
  auto* rt = static_cast<RectTransform*>(area);
  Camera* cam = e.pressEventCamera ? e.pressEventCamera : Camera::main();
  Vec2 local;
  if (!cam->ScreenPointToLocalPointInRectangle(rt, e.position, local)) return;
  Rect r = rt->rect();
  int a = axis();
  float len = (a == 0 ? r.width : r.height) * (1 - size_);
  if (len <= 0) return;
  // The pointer marks the handle's centre: on a bar from 0 to 100 with size 0.2, start is 10 and
  // len 80, so 50 gives 0.5.
  float start = (a == 0 ? r.x : r.y) + (a == 0 ? r.width : r.height) * size_ / 2;
  float v = ((a == 0 ? local.x : local.y) - start) / len;
  Set(reversed() ? 1 - v : v, true);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable() && e.button == InputButton::Left) SetFromPointer(e);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable() && e.button == InputButton::Left) SetFromPointer(e);
}

}  // namespace zn
