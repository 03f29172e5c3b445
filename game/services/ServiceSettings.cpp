/*
 * Copies the settings asset into the static fields that the service clients read. The loading
 * Apply runs once and hands the asset to the other overload, which can be called again with
 * different settings.
 */
#include "game/services/ServiceSettings.h"

#include "engine/resources/Resources.h"
#include "game/app/AppSetting.h"
#include "game/app/Global.h"
#include "game/framework/log/UtilsLog.h"
#include "game/framework/storage/RijndaelCryptUtil.h"
#include "game/framework/time/TimeUtil.h"
#include "game/services/BaseRequest.h"

ZN_DATA_ASSET(ServiceSetting)

void ServiceSetting::Fields(zn::FieldVisitor& v) {
  v("serverDomain", serverDomain);
  v("unitConfigHost", unitConfigHost);
  v("bundleId", bundleId);
  v("webTimeUrl", webTimeUrl);
  v("cryptKey", cryptKey);
}

void ServiceSettings::Apply() {
  static bool applied = false;
  if (applied) return;
  // Set before loading, so a missing asset is not looked for again.
  applied = true;
  auto s = zn::Resources::LoadData<ServiceSetting>(kPath);
  if (!s) {
    UtilsLog::LogWarning("ServiceSettings: " + kPath + " is missing; service addresses stay unset");
    return;
  }
  Apply(*s);
}

void ServiceSettings::Apply(const ServiceSetting& s) {
  BaseRequest::Domain = s.serverDomain;
  // An empty host leaves the whole address empty rather than a bare file path.
  BaseRequest::urlUnitid = s.unitConfigHost.empty() ? std::string() : s.unitConfigHost + "/zephyrnookandroid.json";
  bundleId = s.bundleId;
  // Only this setting keeps its current value when the asset leaves it empty; the others are
  // overwritten.
  if (!s.webTimeUrl.empty()) TimeUtil::WEB_TIME_URL = s.webTimeUrl;
  RijndaelCryptUtil::M_KEY = s.cryptKey;
}

bool ServiceSettings::debug() { return AppSetting::debug; }

std::string ServiceSettings::advertisingId() { return Global::IDFA; }
