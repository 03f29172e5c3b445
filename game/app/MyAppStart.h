// Start-up: global state, logging, the social-network SDK and the crash reporter; the day-of-retention
// event once the social SDK is ready; saving the preference store on pause and quit.
#pragma once

#include <functional>

#include "engine/core/Component.h"

class MyAppStart : public zn::Component {
  ZN_COMPONENT(MyAppStart, zn::Component)
 public:
  static inline bool SocialSdkInited = false;
  static inline MyAppStart* instance = nullptr;

  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void InitLog();
  static void InitSocialSdk();
  static void InitCrashReporter();
  // Advert manager start and banner close; not part of the start-up sequence.
  static void InitAd();

  // Installed by the services, analytics and advert parts; unset hooks are skipped.
  static inline std::function<void()> openDebugOverlay;
  static inline std::function<void()> logRetention;  // the day-of-retention event
  static inline std::function<void()> initAdManager;

  static constexpr float kPollSeconds = 0.1f;

 private:
  zn::Routine StartAfter();
};
