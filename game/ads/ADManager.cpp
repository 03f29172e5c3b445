/*
 * Connects the game's advert units to the bridge and picks the ad-unit ids for the player's
 * region. Init loads the ids, starts the bridge and registers the standing listeners; later calls
 * check readiness and pass through to the bridge, except that banners go to the mediation SDK when
 * no bridge is installed. The regional model is a separate path: it is read from preferences or
 * the bundled resource on first request and then cached.
 */
#include "game/ads/ADManager.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/ads/NativeAd.h"
#include "game/app/AppSetting.h"
#include "game/app/Global.h"
#include "game/framework/log/UtilsLog.h"
#include "game/services/analytics/AnalyticsUtil.h"
#include "platform/ads/AdMediation.h"

void GameAdID::LoadIds() {
  Reward.id = AppSetting::rewardUnitId;
  Interstitial.id = AppSetting::interstitialUnitId;
  Banner.id = AppSetting::bannerUnitId;
}

bool ADManager::Init() {
  NativeAd::initNative();
  // Must come before AdBridge::Init, because the units are copied into its list with the ids they
  // hold at that moment.
  GameAdID::LoadIds();
  try {
    // The callback runs only when the bridge calls it. It reads the static units at that time,
    // requests all three and closes the banner, leaving its display to a later ShowAD.
    AdBridge::Init({GameAdID::Reward, GameAdID::Interstitial, GameAdID::Banner}, AppSetting::debug, [] {
      AdBridge::Request(GameAdID::Reward);
      AdBridge::Request(std::vector<AdUnit>{GameAdID::Interstitial, GameAdID::Banner});
      AdBridge::CloseAd(GameAdID::Banner);
    });
  } catch (const AdBridgeInitError& e) {
    UtilsLog::LogWarning(e.what());
    // Leaves before the standing listeners are registered, so a failed start has none.
    return false;
  }
  AdBridge::SetAlwayNotify(AdType::Reward, GetAlwayRewardADNotify());
  AdBridge::SetAlwayNotify(AdType::Interstitial, GetAlwayinterstitialNotify());
  AdBridge::SetAlwayNotify(AdType::Banner, GetAlwayBannerNotify());
  return true;
}

bool ADManager::IsCanShowAD(const AdUnit& adUnit) { return AdBridge::IsAdReady(adUnit); }

// The banner on screen is the mediation SDK's own (the game screen shows it on the direct route); with
// no bridge dropped in, the manager's banner requests reach that banner, so every rule that shows or
// closes it (levels, level selects, popups) acts on what the player sees.
bool ADManager::ShowAD(const AdUnit& adUnit, std::shared_ptr<IAdNotify> notify) {
  if (adUnit.adType == AdType::Banner && !AdBridge::HasBridge()) {
    zn::AdMediation& sdk = zn::AdMediation::Get();
    // A banner asked for before the SDK is ready is refused, not remembered; the caller has to ask
    // again.
    if (!sdk.IsInitialized()) return false;
    sdk.ShowBanner();
    return true;
  }
  if (!IsCanShowAD(adUnit)) return false;
  // Done only after the readiness check, so a refused rewarded advert leaves the native ones on
  // screen.
  if (adUnit.adType == AdType::Reward) NativeAd::hideNativeAds();
  AdBridge::ShowAd(adUnit, std::move(notify));
  return true;
}

void ADManager::CloseAD(const AdUnit& adUnit) {
  if (adUnit.adType == AdType::Banner && !AdBridge::HasBridge()) {
    zn::AdMediation::Get().HideBanner();
    return;
  }
  AdBridge::CloseAd(adUnit);
}

void ADManager::SetNotify(const AdUnit& adUnit, std::shared_ptr<IAdNotify> notify) {
  // Listeners are set by advert type; the unit's id plays no part.
  AdBridge::SetNotify(adUnit.adType, std::move(notify));
}

void ADManager::RemoveNotify(const AdUnit& adUnit) { AdBridge::SetNotify(adUnit.adType, nullptr); }

// OnAdReward only sets a flag, so finish or skip is logged when the advert closes, just before
// onAdClose raises onRewardADChange.
std::shared_ptr<RewardADNotify> ADManager::GetAlwayRewardADNotify() {
  auto n = std::make_shared<RewardADNotify>();
  n->onAdLoad = [] { onRewardADChange.Invoke(); };
  n->onAdClose = [] { onRewardADChange.Invoke(); };
  n->onAdShow = [] { AnalyticsUtil::Log(Global::GetAnalyticsPrefix() + "ad_ad_show"); };
  n->onAdReward = [] { AnalyticsUtil::Log(Global::GetAnalyticsPrefix() + "ad_ad_finish"); };
  n->onAdSkip = [] { AnalyticsUtil::Log(Global::GetAnalyticsPrefix() + "ad_ad_skip"); };
  return n;
}

std::shared_ptr<ADNotify> ADManager::GetAlwayinterstitialNotify() {
  auto n = std::make_shared<ADNotify>();
  n->onAdLoad = [] {};
  n->onAdShow = [] {};
  return n;
}

std::shared_ptr<ADNotify> ADManager::GetAlwayBannerNotify() { return GetAlwayinterstitialNotify(); }

// ---- ADUnitIDModel ----

std::string ADUnitIDModel::ToString() const {
  return "\n rewardvideo:" + rewardvideo + "\n interstitial:" + interstitial + "\n banner:" + banner +
         "\n native:" + native;
}

void ADUnitIDModel::ClearCurrentModel() { _current.reset(); }

namespace {
bool ParseConfig(const std::string& text, nlohmann::json& out) {
  // With exceptions turned off, bad JSON gives a discarded value, which fails the object test just
  // as an array or number does.
  out = nlohmann::json::parse(text, nullptr, false);
  return out.is_object();
}
ADUnitIDModel FromEntry(const nlohmann::json& e) {
  ADUnitIDModel m;
  if (!e.is_object()) return m;
  // A missing or non-string entry becomes an empty id instead of throwing.
  auto str = [&e](const char* k) { return e.contains(k) && e[k].is_string() ? e[k].get<std::string>() : std::string(); };
  m.rewardvideo = str("rewardvideo");
  m.interstitial = str("interstitial");
  m.banner = str("banner");
  m.native = str("native");
  return m;
}
}  // namespace

std::shared_ptr<ADUnitIDModel> ADUnitIDModel::GetCurrent() {
  // A later change of region or stored text has no effect until ClearCurrentModel is called.
  if (_current) return _current;
  std::string source = "localNetwork";
  std::string text = zn::Prefs::GetString(kPrefsKey, "");
  nlohmann::json config;
  // A stored configuration that cannot be read falls back to the bundled one.
  if (text.empty() || !ParseConfig(text, config)) {
    source = "local";
    auto asset = zn::Resources::LoadText(kResource);
    if (!asset || !ParseConfig(asset->text(), config)) {
      UtilsLog::LogError(std::string("ad unit configuration unreadable: ") + kResource);
      // With an empty object both lookups below fail, so an empty model is returned and cached as
      // well.
      config = nlohmann::json::object();
    }
  }
  std::string region = Global::currentRegion;
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(region.begin(), region.end(), region.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  // Region "JP" looks for "jp" and falls back to "us" if that is absent; if "us" is absent too,
  // all ids stay empty.
  std::string key = config.contains(region) ? region : "us";
  auto model = std::make_shared<ADUnitIDModel>(config.contains(key) ? FromEntry(config[key]) : ADUnitIDModel{});
  _current = model;
  UtilsLog::Log("currentRegion:from:" + source + " currentRegion:" + region + " region:" + key + " " +
                model->ToString());
  return model;
}
