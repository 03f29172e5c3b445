/*
 * Stands in for an ad SDK on the desktop: each request is counted, then the fill mode decides
 * whether house pictures appear, the request succeeds at once, or nothing is shown. The pictures
 * and the pending reward live in one Views object, shared with the button and timer callbacks. A
 * rewarded video ends through one finish step, reached from the countdown or from the close
 * button, and whichever comes first disarms the other.
 */
#include "platform/ads/AdMediation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "platform/ads/HouseAdLook.h"

namespace zn {

namespace {
std::unique_ptr<AdMediation>& Slot() {
  static std::unique_ptr<AdMediation> sdk;
  return sdk;
}
}  // namespace

AdMediation& AdMediation::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<DesktopAdMediation>();
  return *s;
}

std::unique_ptr<AdMediation> AdMediation::Install(std::unique_ptr<AdMediation> sdk) {
  // After the swap the parameter holds the previous SDK, or null if none was made yet. A reference
  // from an earlier Get stays valid only while the returned pointer is kept.
  std::swap(Slot(), sdk);
  return sdk;
}

// Ticks the rewarded countdown on real time and reports the end on the main thread.
class HouseRewardTimer : public Component {
  ZN_COMPONENT(HouseRewardTimer, Component)
 public:
  uint8_t UpdateMask() const override { return kUpdate; }
  float left = DesktopAdMediation::kRewardSeconds;
  Ref<Text> label;
  Ref<Image> ring;
  std::function<void(bool)> finish;
  void Update() override {
    left -= Time::unscaledDeltaTime;
    // Rounding up keeps the last second at 1 and shows 0 only at the end: 4.2 s left reads 5.
    if (label) label->SetText(std::to_string(int(std::ceil(std::max(left, 0.f)))));
    if (ring) ring->fillAmount = std::clamp(left / DesktopAdMediation::kRewardSeconds, 0.f, 1.f);
    if (left <= 0 && finish) {
      // Moved out and cleared before the call, so the end is reported once even if another Update
      // comes before this object is gone.
      auto f = std::move(finish);
      finish = nullptr;
      f(true);
    }
  }
};
ZN_REGISTER(HouseRewardTimer)

struct DesktopAdMediation::Views {
  Ref<GameObject> banner;
  Ref<GameObject> fullScreen;
  Ref<HouseRewardTimer> timer;
  Ref<Button> close;
  RewardCallback reward;  // of the rewarded video on screen
};

DesktopAdMediation::DesktopAdMediation(AdFill fill) : fill_(fill), views_(std::make_shared<Views>()) {}

// The pictures' callbacks share the views, so they stay safe after the SDK object is replaced; the
// pictures themselves go with the scene (they are persistent objects, cleared by a world reset).
DesktopAdMediation::~DesktopAdMediation() = default;

void DesktopAdMediation::Init(std::function<void()> onReady) {
  ++requests_.init;
  initialized_ = true;
  if (onReady) onReady();
}

void DesktopAdMediation::ShowBanner() {
  ++requests_.banner;
  bannerWanted_ = true;
  if (fill_ != AdFill::House || views_->banner) return;
  views_->banner = house::BuildBanner();
}

void DesktopAdMediation::HideBanner() {
  ++requests_.bannerHidden;
  bannerWanted_ = false;
  if (views_->banner) GameObject::Destroy(views_->banner.get());
  // Cleared by hand, so the next ShowBanner builds a new strip whether or not the destruction has
  // taken effect.
  views_->banner.reset();
}

bool DesktopAdMediation::BannerVisible() const {
  // Instant fill has a banner that nobody sees; None never fills one.
  if (fill_ == AdFill::House) return bannerWanted_ && views_->banner;
  return fill_ == AdFill::Instant && bannerWanted_;
}

bool DesktopAdMediation::FullScreenAdShowing() const { return static_cast<bool>(views_->fullScreen); }

void DesktopAdMediation::ShowInterstitial() {
  ++requests_.interstitial;
  if (fill_ != AdFill::House || views_->fullScreen) return;
  house::FullScreen fs = house::BuildInterstitial();
  views_->fullScreen = fs.root;
  views_->close = fs.close;
  std::shared_ptr<Views> v = views_;
  fs.close->onClick.AddListener(Callback<>([v] {
    if (v->fullScreen) GameObject::Destroy(v->fullScreen.get());
    v->fullScreen.reset();
  }));
}

void DesktopAdMediation::ShowRewardedVideo(RewardCallback onComplete) {
  ++requests_.rewarded;
  switch (fill_) {
    case AdFill::None: return;  // no fill: the SDK never calls back
    case AdFill::Instant:
      if (onComplete) onComplete(true, kAdvertiser);
      return;
    case AdFill::House: break;
  }
  if (views_->fullScreen) return;  // one full-screen advert at a time; this request is not filled
  house::FullScreen fs = house::BuildRewarded(kRewardSeconds);
  views_->fullScreen = fs.root;
  views_->reward = std::move(onComplete);
  auto* timer = fs.root->AddComponent<HouseRewardTimer>();
  timer->label = fs.countdown;
  timer->ring = fs.ring;
  views_->timer = timer;
  views_->close = fs.close;
  std::shared_ptr<Views> v = views_;
  auto finish = [v](bool completed) {
    // The reward is taken out and the screen marked free before the game hears of it, so its
    // callback may ask for the next video straight away.
    RewardCallback cb = std::move(v->reward);
    v->reward = nullptr;
    if (v->fullScreen) GameObject::Destroy(v->fullScreen.get());
    v->fullScreen.reset();
    v->timer.reset();
    if (cb) cb(completed, kAdvertiser);
  };
  timer->finish = finish;
  fs.close->onClick.AddListener(Callback<>([finish, v] {
    // Once the countdown has reported, the timer reference is empty and a late click does nothing.
    // Clearing finish first keeps the timer from reporting as well.
    if (v->timer && v->timer->finish) {
      v->timer->finish = nullptr;
      finish(false);
    }
  }));
}

void DesktopAdMediation::CloseFullScreen() {
  if (!views_->fullScreen) return;
  // The path relies on the node names given in HouseAdLook. Invoking the click runs the advert's
  // own listener, so a rewarded video closed here reports not completed.
  if (GameObject* close = views_->fullScreen->Find("Card/Close"))
    if (auto* b = close->GetComponent<Button>()) b->onClick.Invoke();
}

float DesktopAdMediation::RewardSecondsLeft() const {
  return views_->timer ? std::max(views_->timer->left, 0.f) : 0.f;
}

}  // namespace zn
