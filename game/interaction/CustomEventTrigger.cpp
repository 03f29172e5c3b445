/*
 * Passes interface notifications on to the callback slots of the same name. Pointer down, up and
 * click do more than forward: down and up stamp the game clock and keep the press flag, and click
 * compares the two stamps. The tap test therefore relies on both stamps being written before the
 * click arrives. A subclass that overrides a handler has to call the one here if the slot is still
 * to fire.
 */
#include "game/interaction/CustomEventTrigger.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(CustomEventTrigger)

void CustomEventTrigger::Fields(FieldVisitor& v) {
  v("onBeginDrag", onBeginDrag);
  v("onCancel", onCancel);
  v("onDeselect", onDeselect);
  v("onDrag", onDrag);
  v("onDrop", onDrop);
  v("onEndDrag", onEndDrag);
  v("onInitializePotentialDrag", onInitializePotentialDrag);
  v("onMove", onMove);
  v("onPointerClick", onPointerClick);
  v("onPointerDown", onPointerDown);
  v("onPointerEnter", onPointerEnter);
  v("onPointerExit", onPointerExit);
  v("onPointerUp", onPointerUp);
  v("onScroll", onScroll);
  v("onSelect", onSelect);
  v("onSubmit", onSubmit);
  v("onUpdateSelected", onUpdateSelected);
  v("pointDownTime", pointDownTime);
  v("pointUpTime", pointUpTime);
  v("isPress", isPress_);
}

// Looks the transform up again while the cache is empty, so it also works before Awake has run.
RectTransform* CustomEventTrigger::rectTransform() {
  if (!_rectTransform) _rectTransform = Component::rectTransform();
  return _rectTransform.get();
}

// At 60 frames a second, 12 frames sum to about 0.2 s and pass even with rounding error, while 13
// frames, about 0.217 s, fail.
bool CustomEventTrigger::IsTapDuration(float pressSeconds) { return pressSeconds <= POINT_CLICK_TIME + kTimeSlack; }

void CustomEventTrigger::Awake() { _rectTransform = Component::rectTransform(); }

void CustomEventTrigger::OnBeginDrag(PointerEventData& e) { onBeginDrag(e); }
void CustomEventTrigger::OnCancel(BaseEventData& e) { onCancel(e); }
void CustomEventTrigger::OnDeselect(BaseEventData& e) { onDeselect(e); }
void CustomEventTrigger::OnDrag(PointerEventData& e) { onDrag(e); }
void CustomEventTrigger::OnDrop(PointerEventData& e) { onDrop(e); }
void CustomEventTrigger::OnEndDrag(PointerEventData& e) { onEndDrag(e); }
void CustomEventTrigger::OnInitializePotentialDrag(PointerEventData& e) { onInitializePotentialDrag(e); }
void CustomEventTrigger::OnMove(AxisEventData& e) { onMove(e); }

void CustomEventTrigger::OnPointerClick(PointerEventData& e) {
  // A press longer than a tap is dropped silently, so a hold never doubles as a tap.
  if (IsTapDuration(pointUpTime - pointDownTime)) onPointerClick(e);
}

void CustomEventTrigger::OnPointerDown(PointerEventData& e) {
  // Time and flag are set before the slot runs, so a handler that asks isPress() already gets the
  // new state.
  pointDownTime = Time::time;
  isPress_ = true;
  onPointerDown(e);
}

void CustomEventTrigger::OnPointerEnter(PointerEventData& e) { onPointerEnter(e); }
// Sliding off the element leaves isPress_ set; it is cleared in OnPointerUp.
void CustomEventTrigger::OnPointerExit(PointerEventData& e) { onPointerExit(e); }

void CustomEventTrigger::OnPointerUp(PointerEventData& e) {
  // Stamped before the slot runs, so a handler can already work out the length of this press from
  // the two times.
  pointUpTime = Time::time;
  isPress_ = false;
  onPointerUp(e);
}

void CustomEventTrigger::OnScroll(PointerEventData& e) { onScroll(e); }
void CustomEventTrigger::OnSelect(BaseEventData& e) { onSelect(e); }
void CustomEventTrigger::OnSubmit(BaseEventData& e) { onSubmit(e); }
void CustomEventTrigger::OnUpdateSelected(BaseEventData& e) { onUpdateSelected(e); }
