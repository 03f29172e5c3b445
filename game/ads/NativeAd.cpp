/*
 * Passes the game's native advert requests to the platform plug-in and logs what the plug-in
 * reports back. The static NativeAd calls go through one lazily made NativeAdAndroid, which
 * fetches the plug-in anew for each request, so a missing plug-in turns show, hide and init into
 * logged no-ops and the validity question into false. Messages come in the other way by name,
 * through the method table of NativeAdCallBack, and end in the log without changing any state
 * here.
 */
#include "game/ads/NativeAd.h"

#include <exception>

#include "game/app/AppSetting.h"
#include "game/framework/log/UtilsLog.h"
#include "platform/ads/NativeAdPlugin.h"

ZN_REGISTER(NativeAdCallBack)

zn::NativeAdPlugin* NativeAdAndroid::Plugin() {
  // Looked up on every call: a plug-in that was missing may be there later.
  try {
    return zn::NativeAdPlugin::GetInstance();
  } catch (const std::exception& e) {
    // A failed lookup is logged and becomes null, so callers need a null test and no handler of
    // their own.
    UtilsLog::LogError(std::string("NativeAdAndroid getInstance: ") + e.what());
    return nullptr;
  }
}

void NativeAdAndroid::showNativeAds() {
  UtilsLog::Log("NativeAdAndroid showNativeAds");
  if (auto* p = Plugin()) p->Show();
}

void NativeAdAndroid::hideNativeAds() {
  UtilsLog::Log("NativeAdAndroid hideNativeAds");
  if (auto* p = Plugin()) p->Hide();
}

void NativeAdAndroid::initNativeAdsWithPlacementID(const std::string& placementID) {
  UtilsLog::Log("NativeAdAndroid initNativeAdsWithPlacementID");
  if (auto* p = Plugin()) p->Init(placementID);
}

bool NativeAdAndroid::NativeAdsIsAdLoaded() {
  auto* p = Plugin();
  return p && p->IsAdLoaded();
}

bool NativeAdAndroid::NativeAdsIsAdValid() {
  auto* p = Plugin();
  if (!p) return false;
  // With debug on, a loaded advert is enough and IsAdValid is not asked. The flag is read at run
  // time, so loading the settings can change which answer is used.
  return AppSetting::debug ? p->IsAdLoaded() : p->IsAdValid();
}

NativeAdInterface* NativeAd::Instance() {
  // The static pointer owns the object; callers get a borrowed pointer and must not delete it.
  if (!_instance) _instance = std::make_unique<NativeAdAndroid>();
  return _instance.get();
}

void NativeAd::showNativeAds() { Instance()->showNativeAds(); }
void NativeAd::hideNativeAds() { Instance()->hideNativeAds(); }
// The placement id is read at this moment, so the settings have to be loaded before this call.
void NativeAd::initNative() { Instance()->initNativeAdsWithPlacementID(AppSetting::nativeAdPlacementAndroid); }
bool NativeAd::NativeAdsIsAdValid() { return Instance()->NativeAdsIsAdValid(); }

void NativeAdCallBack::Methods(zn::MethodRegistrar<NativeAdCallBack>& r) {
  // These strings are the lookup names. Renaming a C++ method does not change them, and a sender
  // must use exactly these spellings.
  r.Add("nativeAdDidLoad", &NativeAdCallBack::nativeAdDidLoad);
  r.Add("nativeAdDidDownloadMedia", &NativeAdCallBack::nativeAdDidDownloadMedia);
  r.Add("nativeAdWillLogImpression", &NativeAdCallBack::nativeAdWillLogImpression);
  r.Add("nativeAdDidFailWithError", &NativeAdCallBack::nativeAdDidFailWithError);
  r.Add("nativeAdDidClick", &NativeAdCallBack::nativeAdDidClick);
  r.Add("nativeAdDidFinishHandlingClick", &NativeAdCallBack::nativeAdDidFinishHandlingClick);
}

void NativeAdCallBack::nativeAdDidLoad(const std::string& placementID) {
  UtilsLog::LogWarning("nativeAdDidLoad:" + placementID);
}
void NativeAdCallBack::nativeAdDidDownloadMedia() { UtilsLog::LogWarning("nativeAdDidDownloadMedia"); }
void NativeAdCallBack::nativeAdWillLogImpression() { UtilsLog::LogWarning("nativeAdWillLogImpression"); }
void NativeAdCallBack::nativeAdDidFailWithError(const std::string& error) {
  UtilsLog::LogWarning("nativeAdDidFailWithError:" + error);
}
void NativeAdCallBack::nativeAdDidClick() { UtilsLog::LogWarning("nativeAdDidClick"); }
void NativeAdCallBack::nativeAdDidFinishHandlingClick() { UtilsLog::LogWarning("nativeAdDidFinishHandlingClick"); }
