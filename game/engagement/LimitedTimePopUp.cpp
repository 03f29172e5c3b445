/*
 * Shows the limited-time offer, counts it down and pays for a watched video. SetLimitedTime starts
 * the TimeAA routine, which rewrites the label each second and hides the pop-up at zero.
 * ReceiveEvent tries ADManager first and then the mediation SDK; both report through one notify
 * object, whose reward branch broadcasts the tips.
 */
#include "game/engagement/LimitedTimePopUp.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/ADManager.h"
#include "game/app/AppSetting.h"
#include "game/app/EventCenter.h"
#include "game/app/Utils.h"
#include "game/engagement/UtilsLimitedTime.h"
#include "game/play/LevelSelectLinks.h"
#include "game/play/MenuController.h"
#include "game/services/analytics/AnalyticsUtil.h"
#include "platform/ads/AdMediation.h"

ZN_REGISTER(LimitedTimePopUp)

void LimitedTimePopUp::Fields(zn::FieldVisitor& v) {
  BasePopUp::Fields(v);
  v("receive", receive);
  v("timeLabel", timeLabel);
  v("_leftTime", _leftTime);
  v("privacyPolicy", privacyPolicy);
  v("terms", terms);
  v("scrollRect", scrollRect);
}

void LimitedTimePopUp::Methods(zn::MethodRegistrar<LimitedTimePopUp>& r) {
  r.Add("SetLimitedTime", &LimitedTimePopUp::SetLimitedTime).Add("ReceiveEvent", &LimitedTimePopUp::ReceiveEvent);
}

void LimitedTimePopUp::OnEnable() {
  BasePopUp::OnEnable();
  // A video that never answered would otherwise keep the receive button dead on the next opening.
  _videoPending = false;
  AnalyticsUtil::Log("limited_Purchase_Open");
  LevelSelectLinks::CloseBanner();
  Utils::ADRewardSuceessRate();
  // On the main thread: the scroll view is UI state.
  ResetScroll();
}

void LimitedTimePopUp::Start() {
  BasePopUp::Start();
  if (auto* b = receive.get()) b->onClick.AddListener(zn::Callback<>::Bind(this, &LimitedTimePopUp::ReceiveEvent));
  if (auto* b = privacyPolicy.get())
    b->onClick.AddListener(zn::Callback<>([] { MenuController::OpenUrl(AppSetting::UrlPrivacy); }));
  if (auto* b = terms.get()) b->onClick.AddListener(zn::Callback<>([] { MenuController::OpenUrl(AppSetting::UrlTerms); }));
}

void LimitedTimePopUp::ResetScroll() {
  zn::ScrollRect* s = scrollRect.get();
  if (!s || !s->content) return;
  // Stopped before the reset, or leftover scrolling could carry the content away from its start
  // again.
  s->StopMovement();
  s->content->SetAnchoredPosition({0, 0});
}

void LimitedTimePopUp::SetLimitedTime(int time) {
  _leftTime = time;
  // Two routines running together would both lower _leftTime, so the old one is stopped by name
  // first.
  StopRoutine("TimeAA");
  StartRoutine(TimeAA(), "TimeAA");
}

zn::Routine LimitedTimePopUp::TimeAA() {
  while (true) {
    if (_leftTime <= 0) {
      Hide();
      co_return;
    }
    // Lowered before it is shown: a start at 3 shows 2, 1, 0 at one-second steps, and the pop-up
    // hides a second after the 0.
    _leftTime -= 1;
    if (auto* label = timeLabel.get()) label->SetText(UtilsLimitedTime::CountdownText(_leftTime));
    co_await zn::WaitSeconds(1);
  }
}

void LimitedTimePopUp::ReceiveEvent() {
  if (!isOpen() || _videoPending) return;
  zn::Ref<LimitedTimePopUp> self = this;
  auto notify = std::make_shared<RewardADNotify>();
  notify->onAdReward = [self] {
    if (LimitedTimePopUp* p = self.get()) {
      p->_videoPending = false;
      p->Hide();
    }
    // Outside the null check, so the tips are paid even when the pop-up no longer exists.
    EventCenter::Broadcast(UtilsEventType::OnTipNumModify, kRewardTips);
    AnalyticsUtil::Log("ad_ad_Limited_finish");
  };
  notify->onAdSkip = [self] {
    if (LimitedTimePopUp* p = self.get()) {
      p->_videoPending = false;
      p->Hide();
    }
    AnalyticsUtil::Log("ad_ad_Limited_skip");
  };
  if (ADManager::ShowAD(GameAdID::Reward, notify)) {
    _videoPending = true;
    AnalyticsUtil::Log("ad_ad_Limited_show");
    return;
  }
  // Without the bridge's rewarded unit the game's adverts come from the mediation SDK; its single
  // answer ends the showing in the same reward or skip.
  zn::AdMediation& sdk = zn::AdMediation::Get();
  // With neither source able to show a video, the tap changes nothing and the offer stays open.
  if (!sdk.IsInitialized()) return;
  // Set before the call, so that an answer arriving during it can still clear the flag.
  _videoPending = true;
  AnalyticsUtil::Log("ad_ad_Limited_show");
  sdk.ShowRewardedVideo([notify](bool completed, const std::string&) {
    if (completed) notify->OnAdReward();
    notify->OnAdClose();
  });
}
