/*
 * Brings up the global state in Awake, then logging, the social SDK, the crash reporter and the
 * debug overlay in Start. Logging goes first so that the later steps already run at the chosen
 * levels. A routine then polls SocialSdkInited and fires the retention hook once.
 */
#include "game/app/MyAppStart.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/app/AppSetting.h"
#include "game/app/Global.h"
#include "game/framework/log/Log.h"
#include "platform/crash/CrashReporter.h"
#include "platform/social/SocialSdk.h"

ZN_REGISTER(MyAppStart)

void MyAppStart::Awake() {
  instance = this;
  Global::Init();
}

void MyAppStart::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MyAppStart::Start() {
  InitLog();
  InitSocialSdk();
  InitCrashReporter();
  if (AppSetting::debug && openDebugOverlay) openDebugOverlay();
  StartRoutine(StartAfter(), "StartAfter");
}

void MyAppStart::InitLog() {
  // Release builds keep the engine's error lines: a start-up failure must still say what went wrong.
  zn::Debug::SetMinLevel(AppSetting::debug ? zn::LogLevel::Verbose : zn::LogLevel::Error);
  Log::logLevel = AppSetting::debug ? Log::LogLevel::Verbose : Log::LogLevel::Assert;
}

void MyAppStart::InitSocialSdk() {
  zn::SocialSdk& sdk = zn::SocialSdk::Get();
  // Also reached on each resume. When Init is still needed, the flag turns true in its callback,
  // possibly after this method has returned.
  if (!sdk.IsInitialized()) {
    sdk.Init([] {
      zn::SocialSdk::Get().ActivateApp();
      SocialSdkInited = true;
    });
  } else {
    sdk.ActivateApp();
    SocialSdkInited = true;
  }
}

void MyAppStart::InitCrashReporter() {
  const std::string& id = AppSetting::CrashReporterAppId();
  // Without an app id the reporter is left uninitialised.
  if (id.empty()) return;
  zn::CrashReporter& reporter = zn::CrashReporter::Get();
  reporter.Init(id);
  reporter.SetDebug(AppSetting::debug);
  reporter.EnableExceptionHandler();
}

void MyAppStart::InitAd() {
  if (initAdManager) initAdManager();
}

zn::Routine MyAppStart::StartAfter() {
  // The flag is read before each wait and acted on after it.
  while (true) {
    // A flag set during one wait is seen by the next read, so a further 0.1 s wait passes before
    // the hook runs.
    bool ready = SocialSdkInited;
    co_await zn::WaitSeconds(kPollSeconds);
    if (ready) {
      if (logRetention) logRetention();
      co_return;
    }
  }
}

void MyAppStart::OnApplicationPause(bool paused) {
  if (paused) zn::Prefs::Save();
  else InitSocialSdk();
}

void MyAppStart::OnApplicationQuit() { zn::Prefs::Save(); }
