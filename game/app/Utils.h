// Small process-wide helpers: time stamps, vibration, the one-instance-per-path object cache, the
// first-run flag and the advert-readiness analytics.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace zn {
class GameObject;
}

class Utils {
 public:
  // Whole seconds since 1970-01-01 00:00:00 UTC.
  static long long currentTimeStamp();
  // One vibration pulse when the player's vibration switch is on.
  static void Vibrate();
  // The cached instance for resource path `name`; loads and instantiates the template when there is
  // none or the cached one was destroyed. Null (and an error log) when the template is missing.
  static zn::GameObject* GetObjectSingle(const std::string& name);
  // True during the whole first run after installation; stores 2 under "FirstOpenApp".
  static bool FirstOpenApp();
  // Log "ad_reward_loaded_success"/"_fail" and "ad_interstitial_loaded_success"/"_fail".
  static void ADRewardSuceessRate();
  static void ADInterstitialSuceessRate();
  // Runs action and logs the warning "spendTime:{name}:{seconds}".
  static void calTime(const std::function<void()>& action, const std::string& name);

  // Set by the advert and analytics parts; until then the readiness checks read "not ready" and the
  // events go to the game log only.
  static inline std::function<bool()> isRewardReady;
  static inline std::function<bool()> isInterstitialReady;
  static inline std::function<void(const std::string&)> logAnalyticsEvent;

  // Forgets the object cache and the first-run flag (tests; a run keeps them).
  static void Reset();

 private:
  static void LogEvent(const std::string& name);
  static inline std::map<std::string, zn::Ref<zn::GameObject>> _objectdict;
  static inline int _firstOpenApp = 0;
};
