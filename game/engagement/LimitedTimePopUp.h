// The limited-time offer: a countdown of today's one-hour window, a rewarded video worth two tips,
// and links to the privacy-policy and terms pages.
#pragma once

#include "engine/core/Routine.h"
#include "game/ui/PopUpManager.h"

namespace zn {
class Button;
class Text;
class ScrollRect;
}  // namespace zn

class LimitedTimePopUp : public BasePopUp {
  ZN_COMPONENT(LimitedTimePopUp, BasePopUp)
 public:
  static constexpr const char* kName = "LimitedTimePopUp";
  static constexpr int kRewardTips = 2;

  zn::Ref<zn::Button> receive;
  zn::Ref<zn::Text> timeLabel;
  int _leftTime = 0;
  zn::Ref<zn::Button> privacyPolicy;
  zn::Ref<zn::Button> terms;
  zn::Ref<zn::ScrollRect> scrollRect;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<LimitedTimePopUp>& r);
  bool showNativeAD() const override { return false; }

  void OnEnable() override;
  void Start() override;

  // Starts (or restarts) the countdown from `time` seconds.
  void SetLimitedTime(int time);
  void ReceiveEvent();

 private:
  zn::Routine TimeAA();
  bool _videoPending = false;  // one rewarded showing at a time
  void ResetScroll();
};
