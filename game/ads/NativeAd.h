// Native adverts: drawn by the platform's plug-in over the lower part of a popup. The game only shows,
// hides and asks whether one is available.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace zn {
class NativeAdPlugin;
}

class NativeAdInterface {
 public:
  virtual ~NativeAdInterface() = default;
  virtual void showNativeAds() = 0;
  virtual void hideNativeAds() = 0;
  virtual void initNativeAdsWithPlacementID(const std::string& placementID) = 0;
  virtual bool NativeAdsIsAdValid() = 0;
};

// Through the platform's plug-in singleton, obtained on first use (and retried while missing).
class NativeAdAndroid : public NativeAdInterface {
 public:
  void showNativeAds() override;
  void hideNativeAds() override;
  void initNativeAdsWithPlacementID(const std::string& placementID) override;
  bool NativeAdsIsAdLoaded();
  // Debug builds: the loaded answer; release builds: the valid answer.
  bool NativeAdsIsAdValid() override;

 private:
  zn::NativeAdPlugin* Plugin();
};

class NativeAdIos : public NativeAdInterface {
 public:
  void showNativeAds() override {}
  void hideNativeAds() override {}
  void initNativeAdsWithPlacementID(const std::string&) override {}
  bool NativeAdsIsAdValid() override { return false; }
};

class NativeAd {
 public:
  static void showNativeAds();
  static void hideNativeAds();
  // With the native placement id of the build settings.
  static void initNative();
  static bool NativeAdsIsAdValid();

 private:
  static NativeAdInterface* Instance();
  static inline std::unique_ptr<NativeAdInterface> _instance;
};

// Receives the plug-in's callback messages by method name; each only writes a debug warning.
class NativeAdCallBack : public zn::Component {
  ZN_COMPONENT(NativeAdCallBack, zn::Component)
 public:
  static void Methods(zn::MethodRegistrar<NativeAdCallBack>& r);
  uint8_t UpdateMask() const override { return 0; }
  void nativeAdDidLoad(const std::string& placementID);
  void nativeAdDidDownloadMedia();
  void nativeAdWillLogImpression();
  void nativeAdDidFailWithError(const std::string& error);
  void nativeAdDidClick();
  void nativeAdDidFinishHandlingClick();
};
