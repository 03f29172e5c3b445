// The ad-mediation SDK as the game sees it ("direct route"): initialise, a banner at the bottom of the
// screen, interstitials, and rewarded videos whose completion callback arrives on the main thread with
// the completed flag and the advertiser's name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zn {

enum class AdFill { House, Instant, None };

class AdMediation {
 public:
  using RewardCallback = std::function<void(bool completed, const std::string& advertiser)>;
  virtual ~AdMediation() = default;

  // onReady runs once the SDK is ready (at once, or on a later frame).
  virtual void Init(std::function<void()> onReady) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool BannerVisible() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardedVideo(RewardCallback onComplete) = 0;
  // An interstitial or rewarded video covers the screen right now.
  virtual bool FullScreenAdShowing() const { return false; }

  // What the game asked for (every implementation counts; tests read these).
  struct Requests {
    int init = 0, banner = 0, bannerHidden = 0, interstitial = 0, rewarded = 0;
  };
  const Requests& requests() const { return requests_; }
  void ResetRequests() { requests_ = {}; }

  // The installed SDK (a desktop one filling with house adverts unless another was installed).
  static AdMediation& Get();
  // Null puts the default desktop SDK back. Returns the previous one.
  static std::unique_ptr<AdMediation> Install(std::unique_ptr<AdMediation> sdk);

 protected:
  Requests requests_;
};

// Desktop SDK. House: a banner strip at the bottom, interstitials as a card the player closes,
// rewarded videos as a 5 s countdown the player may close early. Instant: no pictures; every request
// completes at once (rewarded: completed). None: never fills; rewarded videos never call back.
class DesktopAdMediation : public AdMediation {
 public:
  static constexpr float kRewardSeconds = 5;
  static constexpr const char* kAdvertiser = "House";

  explicit DesktopAdMediation(AdFill fill = AdFill::House);
  ~DesktopAdMediation() override;
  AdFill fill() const { return fill_; }

  void Init(std::function<void()> onReady) override;
  bool IsInitialized() const override { return initialized_; }
  void ShowBanner() override;
  void HideBanner() override;
  bool BannerVisible() const override;
  void ShowInterstitial() override;
  void ShowRewardedVideo(RewardCallback onComplete) override;
  bool FullScreenAdShowing() const override;

  // The pictures' scene objects (house fill only; null when not shown). For screenshots and tests.
  struct Views;
  // Closes the full-screen advert as the player's close button does.
  void CloseFullScreen();
  // Seconds left on the rewarded countdown (0 when none runs).
  float RewardSecondsLeft() const;

 private:
  AdFill fill_;
  bool initialized_ = false;
  bool bannerWanted_ = false;
  std::shared_ptr<Views> views_;
};

// Test double: records requests; rewarded callbacks wait until the test completes them.
class FakeAdMediation : public AdMediation {
 public:
  void Init(std::function<void()> onReady) override {
    ++requests_.init;
    initialized = true;
    if (onReady) onReady();
  }
  bool IsInitialized() const override { return initialized; }
  void ShowBanner() override { ++requests_.banner; banner = true; }
  void HideBanner() override { ++requests_.bannerHidden; banner = false; }
  bool BannerVisible() const override { return banner; }
  void ShowInterstitial() override { ++requests_.interstitial; }
  void ShowRewardedVideo(RewardCallback onComplete) override {
    ++requests_.rewarded;
    pending.push_back(std::move(onComplete));
  }
  // Calls back the oldest pending rewarded video; false when none waits.
  bool CompleteReward(bool completed, const std::string& advertiser = "Fake") {
    if (pending.empty()) return false;
    RewardCallback cb = std::move(pending.front());
    pending.erase(pending.begin());
    if (cb) cb(completed, advertiser);
    return true;
  }
  bool initialized = false;
  bool banner = false;
  std::vector<RewardCallback> pending;
};

}  // namespace zn
