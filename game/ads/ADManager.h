// The game-side advert facade over the ad bridge: the game's three units, showing and closing them,
// the rewarded unit's change event and advert analytics; plus the per-region ad-unit configuration.
// With no bridge installed, nothing here shows an advert (the player's adverts come straight from
// the mediation SDK, platform/ads/AdMediation.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "game/ads/AdBridge.h"

class GameAdID {
 public:
  static inline AdUnit Reward{AdType::Reward, ""};
  static inline AdUnit Interstitial{AdType::Interstitial, ""};
  static inline AdUnit Banner{AdType::Banner, ""};
  // Takes the unit ids from the build settings.
  static void LoadIds();
};

class ADNotify : public IAdNotify {
 public:
  std::function<void()> onAdClick;
  std::function<void()> onAdClose;
  std::function<void()> onAdLoad;
  std::function<void()> onAdLoadFailed;
  std::function<void()> onAdShow;

  void OnAdLoad() override { if (onAdLoad) onAdLoad(); }
  void OnAdLoadFailed() override { if (onAdLoadFailed) onAdLoadFailed(); }
  void OnAdShow() override { if (onAdShow) onAdShow(); }
  void OnAdClick() override { if (onAdClick) onAdClick(); }
  void OnAdClose() override { if (onAdClose) onAdClose(); }
};

// A rewarded showing ends in exactly one of reward or skip, decided when it closes.
class RewardADNotify : public ADNotify, public IRewardADNotify {
 public:
  std::function<void()> onAdReward;
  std::function<void()> onAdSkip;

  void OnAdReward() override { _isRewarded = true; }
  void OnAdClose() override {
    if (_isRewarded) {
      if (onAdReward) onAdReward();
    } else if (onAdSkip) {
      onAdSkip();
    }
    _isRewarded = false;
    ADNotify::OnAdClose();
  }
  bool isRewarded() const { return _isRewarded; }

 private:
  bool _isRewarded = false;
};

class ADManager {
 public:
  static inline zn::Delegate<> onRewardADChange;
  static inline bool mediationSdk = true;

  // Native adverts, then the bridge; false when the bridge could not be initialised (none installed).
  static bool Init();
  static bool IsCanShowAD(const AdUnit& adUnit);
  // True when the unit was handed to the bridge; a unit that is not ready shows nothing.
  static bool ShowAD(const AdUnit& adUnit, std::shared_ptr<IAdNotify> notify = nullptr);
  static void CloseAD(const AdUnit& adUnit);
  static void SetNotify(const AdUnit& adUnit, std::shared_ptr<IAdNotify> notify);
  static void RemoveNotify(const AdUnit& adUnit);

  static std::shared_ptr<RewardADNotify> GetAlwayRewardADNotify();
  static std::shared_ptr<ADNotify> GetAlwayinterstitialNotify();
  static std::shared_ptr<ADNotify> GetAlwayBannerNotify();
};

// One region's ad-unit ids.
struct ADUnitIDModel {
  static constexpr const char* kPrefsKey = "storage_adUnitid";
  static constexpr const char* kResource = "zephyrnookADUnitIDANDROID";

  std::string rewardvideo;
  std::string interstitial;
  std::string banner;
  std::string native;

  // The cached model of the current region: from "storage_adUnitid" when set (and readable), else the
  // bundled resource; the region's entry, or "us".
  static std::shared_ptr<ADUnitIDModel> GetCurrent();
  static void ClearCurrentModel();
  // "\n rewardvideo:...\n interstitial:...\n banner:...\n native:..."
  std::string ToString() const;

 private:
  static inline std::shared_ptr<ADUnitIDModel> _current;
};

struct ADCommonModel {};
