/*
 * Offers static helpers whose shared state is the object cache and the first-run flag, both kept
 * until Reset. Analytics events go through one private method, which uses the installed hook or
 * falls back to the game log.
 */
#include "game/app/Utils.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/data/UserModel.h"
#include "game/framework/ext/StringExtension.h"
#include "game/framework/log/UtilsLog.h"
#include "platform/vibration/Vibrator.h"

long long Utils::currentTimeStamp() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Utils::Vibrate() {
  if (UserModel::Get()->vibration) zn::Vibrator::Get().Pulse();
}

zn::GameObject* Utils::GetObjectSingle(const std::string& name) {
  auto it = _objectdict.find(name);
  // An entry whose object has been destroyed counts as missing and is overwritten below.
  if (it != _objectdict.end() && it->second) return it->second.get();
  auto tpl = zn::Resources::LoadTemplate(name);
  if (!tpl) {
    zn::Debug::LogError("Utils.GetObjectSingle: no template at \"", name, "\"");
    return nullptr;
  }
  zn::GameObject* go = zn::Instantiate(tpl);
  _objectdict[name] = go;
  return go;
}

bool Utils::FirstOpenApp() {
  // In memory 0 means not read yet and 1 means first run. The first call finds 0 stored, keeps 1
  // and saves 2, so later calls in this run return true, while the next run reads 2 and returns
  // false.
  if (_firstOpenApp == 1) return true;
  _firstOpenApp = zn::Prefs::GetInt("FirstOpenApp", 0);
  if (_firstOpenApp != 0) return false;
  _firstOpenApp = 1;
  zn::Prefs::SetInt("FirstOpenApp", 2);
  zn::Prefs::Save();
  return true;
}

void Utils::LogEvent(const std::string& name) {
  if (logAnalyticsEvent) logAnalyticsEvent(name);
  else UtilsLog::Log("analytics: " + name);
}

void Utils::ADRewardSuceessRate() {
  // An unset hook counts as not ready and is logged as a failure.
  LogEvent(isRewardReady && isRewardReady() ? "ad_reward_loaded_success" : "ad_reward_loaded_fail");
}

void Utils::ADInterstitialSuceessRate() {
  LogEvent(isInterstitialReady && isInterstitialReady() ? "ad_interstitial_loaded_success"
                                                        : "ad_interstitial_loaded_fail");
}

void Utils::calTime(const std::function<void()>& action, const std::string& name) {
  // The steady clock is not moved by changes to the system time.
  auto start = std::chrono::steady_clock::now();
  if (action) action();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  UtilsLog::LogWarning(StringExtension::Format("spendTime:{0}:{1}", name, seconds));
}

void Utils::Reset() {
  _objectdict.clear();
  _firstOpenApp = 0;
}
