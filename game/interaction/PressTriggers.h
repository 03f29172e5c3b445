// Time-based triggers on top of CustomEventTrigger: a long press reported while the finger is still
// down, a multi-tap inside a sliding window, and both on one element. Each report is a one-shot latch
// until ResetFinish.
#pragma once

#include <deque>

#include "game/interaction/CustomEventTrigger.h"

// The shared rules, so the three triggers cannot drift apart.
namespace press_rules {
// True when a press that began at downTime has lasted pressTriggerTime by now.
bool LongPressDue(float now, float downTime, float pressTriggerTime);
// Records a tap at now, forgets taps more than window seconds old (strictly), and tells whether
// needCount taps remain.
bool RecordTap(std::deque<float>& queue, float now, int window, int needCount);
}  // namespace press_rules

class LongPressEventTrigger : public CustomEventTrigger {
  ZN_COMPONENT(LongPressEventTrigger, CustomEventTrigger)
 public:
  float pressTriggerTime = 2;
  CallbackSlot<> onLongPress;
  bool _isPressFinish = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<LongPressEventTrigger>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void Update() override;
  void ResetFinish();
};

class MultClickEventTrigger : public CustomEventTrigger {
  ZN_COMPONENT(MultClickEventTrigger, CustomEventTrigger)
 public:
  int _needClickCount = 3;
  int _maxClickDeltaTime = 2;
  CallbackSlot<> onMultClick;
  std::deque<float> _clickTimeQueue;
  bool _isClickFinish = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<MultClickEventTrigger>& r);
  void Start() override;
  void ResetFinish();

 private:
  void OnTap(zn::PointerEventData& e);
};

class LongPressClickEventTrigger : public CustomEventTrigger {
  ZN_COMPONENT(LongPressClickEventTrigger, CustomEventTrigger)
 public:
  float pressTriggerTime = 2;
  int _needClickCount = 3;
  int _maxClickDeltaTime = 2;
  CallbackSlot<> onLongPress;
  CallbackSlot<> onMultClick;
  bool _isPressFinish = false;
  std::deque<float> _clickTimeQueue;
  bool _isClickFinish = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<LongPressClickEventTrigger>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void ResetFinish();

 private:
  void OnTap(zn::PointerEventData& e);
};
