/*
 * Adds time rules to the press state and click slot inherited from CustomEventTrigger. Long
 * presses are polled in Update against pointDownTime, while taps arrive through onPointerClick, to
 * which Start binds OnTap. Both paths let press_rules decide, then set a finish flag and fire the
 * slot.
 */
#include "game/interaction/PressTriggers.h"

#include "engine/core/Time.h"

using namespace zn;

ZN_REGISTER(LongPressEventTrigger)
ZN_REGISTER(MultClickEventTrigger)
ZN_REGISTER(LongPressClickEventTrigger)

namespace press_rules {

// The slack favours the player: a press that falls short of the limit by a rounding error still
// counts.
bool LongPressDue(float now, float downTime, float pressTriggerTime) {
  return now - downTime + kTimeSlack >= pressTriggerTime;
}

// With a window of 2 and needCount 3, taps at 0, 1 and 2 seconds all remain and give true. Taps at
// 0, 1 and 9 leave only the last one and give false.
bool RecordTap(std::deque<float>& queue, float now, int window, int needCount) {
  queue.push_back(now);
  // The tap just added is never older than the window, so the loop stops before it.
  while (queue.size() > 1 && now - queue.front() > static_cast<float>(window) + kTimeSlack) queue.pop_front();
  return static_cast<int>(queue.size()) >= needCount;
}

}  // namespace press_rules

// ---- LongPressEventTrigger ----

void LongPressEventTrigger::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("pressTriggerTime", pressTriggerTime);
  v("onLongPress", onLongPress);
  v("_isPressFinish", _isPressFinish);
}

void LongPressEventTrigger::Methods(MethodRegistrar<LongPressEventTrigger>& r) {
  r.Add("ResetFinish", &LongPressEventTrigger::ResetFinish);
}

void LongPressEventTrigger::Update() {
  if (_isPressFinish || !isPress_) return;
  if (press_rules::LongPressDue(Time::time, pointDownTime, pressTriggerTime)) {
    // Set before the callback, so a listener may call ResetFinish from inside it; set afterwards,
    // the flag would undo that reset.
    _isPressFinish = true;
    onLongPress();
  }
}

void LongPressEventTrigger::ResetFinish() {
  _isPressFinish = false;
  // Restarts the clock, since a finger still held down would otherwise be reported again on the
  // next Update.
  pointDownTime = Time::time;
}

// ---- MultClickEventTrigger ----

void MultClickEventTrigger::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("_needClickCount", _needClickCount);
  v("_maxClickDeltaTime", _maxClickDeltaTime);
  v("onMultClick", onMultClick);
  v("_isClickFinish", _isClickFinish);
}

void MultClickEventTrigger::Methods(MethodRegistrar<MultClickEventTrigger>& r) {
  r.Add("ResetFinish", &MultClickEventTrigger::ResetFinish);
}

void MultClickEventTrigger::Start() {
  Base::Start();
  // Added last, so it runs after the handlers already in the slot and only for real taps.
  onPointerClick += Callback<PointerEventData&>::Bind(this, &MultClickEventTrigger::OnTap);
}

void MultClickEventTrigger::OnTap(PointerEventData&) {
  // Taps made after the report are not recorded until ResetFinish.
  if (_isClickFinish) return;
  if (press_rules::RecordTap(_clickTimeQueue, Time::time, _maxClickDeltaTime, _needClickCount)) {
    _isClickFinish = true;
    onMultClick();
  }
}

void MultClickEventTrigger::ResetFinish() {
  _isClickFinish = false;
  // Without this, recent taps would count towards the next report, and a single new tap could
  // complete it.
  _clickTimeQueue.clear();
}

// ---- LongPressClickEventTrigger ----

void LongPressClickEventTrigger::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("pressTriggerTime", pressTriggerTime);
  v("_needClickCount", _needClickCount);
  v("_maxClickDeltaTime", _maxClickDeltaTime);
  v("onLongPress", onLongPress);
  v("onMultClick", onMultClick);
  v("_isPressFinish", _isPressFinish);
  v("_isClickFinish", _isClickFinish);
}

void LongPressClickEventTrigger::Methods(MethodRegistrar<LongPressClickEventTrigger>& r) {
  r.Add("ResetFinish", &LongPressClickEventTrigger::ResetFinish);
}

void LongPressClickEventTrigger::Start() {
  Base::Start();
  onPointerClick += Callback<PointerEventData&>::Bind(this, &LongPressClickEventTrigger::OnTap);
}

// Looks only at the press flag, so a finished multi-tap does not stop a long press from being
// reported, nor the other way round.
void LongPressClickEventTrigger::Update() {
  if (_isPressFinish || !isPress_) return;
  if (press_rules::LongPressDue(Time::time, pointDownTime, pressTriggerTime)) {
    _isPressFinish = true;
    onLongPress();
  }
}

void LongPressClickEventTrigger::OnTap(PointerEventData&) {
  if (_isClickFinish) return;
  if (press_rules::RecordTap(_clickTimeQueue, Time::time, _maxClickDeltaTime, _needClickCount)) {
    _isClickFinish = true;
    onMultClick();
  }
}

// Arms both reports together; there is no separate reset for one of them.
void LongPressClickEventTrigger::ResetFinish() {
  _isPressFinish = false;
  pointDownTime = Time::time;
  _isClickFinish = false;
  _clickTimeQueue.clear();
}
