#ifdef __EMSCRIPTEN__

#include "platform/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/prefs/Prefs.h"
#include "platform/vibration/Vibrator.h"

namespace {

constexpr double kStandardGravity = 9.80665;
constexpr int kPulseMilliseconds = 250;

// Browsers on iPhones and iPads report the reaction to gravity with the opposite sign to the others.
EM_JS(int, zn_motion_sign, (), { return Module.znMotionSign ? Module.znMotionSign() : -1; });

// Watches the Battery Status API where the browser has one; returns whether it has.
EM_JS(int, zn_battery_watch, (), {
  if (!navigator.getBattery) return 0;
  navigator.getBattery().then(function(b) {
    function send() { Module._zn_battery(b.level, b.charging ? 1 : 0); }
    b.addEventListener('levelchange', send);
    b.addEventListener('chargingchange', send);
    send();
  }).catch(function(e) { console.warn('battery: ' + e); });
  return 1;
});

bool gMotionSeen = false;
int gMotionSign = -1;

EM_BOOL OnMotion(int, const EmscriptenDeviceMotionEvent* e, void*) {
  // A missing reading arrives as NaN (the toolchain's field mask is not filled in reliably).
  if (std::isnan(e->accelerationIncludingGravityX) || std::isnan(e->accelerationIncludingGravityY) ||
      std::isnan(e->accelerationIncludingGravityZ))
    return EM_FALSE;
  // Like SDL's sensor, the browser reports the reaction to gravity in m/s²; the game reads gravity in g.
  double k = gMotionSign / kStandardGravity;
  zn::Vec3 g{float(e->accelerationIncludingGravityX * k), float(e->accelerationIncludingGravityY * k),
             float(e->accelerationIncludingGravityZ * k)};
  gMotionSeen = true;
  zn::Input::SetAcceleration(g);
  zn::Input::SetDeviceOrientation(zn::SdlInput::OrientationFor(g));
  return EM_FALSE;
}

EM_BOOL OnAttitude(int, const EmscriptenDeviceOrientationEvent* e, void*) {
  // Lying face up the browser reads (0, 0, 0) as the game's gyroscope does; held upright beta is 90,
  // the game's x. Gamma grows as the right edge goes down, which the game's z counts the other way.
  zn::Input::SetGyroAttitude(zn::Quat::Euler(float(e->beta), float(e->alpha), float(-e->gamma)));
  return EM_FALSE;
}

// Without a motion sensor (or its permission) the screen's turns are the only orientation there is.
EM_BOOL OnScreenTurn(int, const EmscriptenOrientationChangeEvent* e, void*) {
  if (gMotionSeen) return EM_FALSE;
  using zn::DeviceOrientation;
  DeviceOrientation o = DeviceOrientation::Portrait;
  switch (e->orientationIndex) {
    case EMSCRIPTEN_ORIENTATION_PORTRAIT_SECONDARY: o = DeviceOrientation::PortraitUpsideDown; break;
    case EMSCRIPTEN_ORIENTATION_LANDSCAPE_PRIMARY: o = DeviceOrientation::LandscapeLeft; break;
    case EMSCRIPTEN_ORIENTATION_LANDSCAPE_SECONDARY: o = DeviceOrientation::LandscapeRight; break;
    default: break;
  }
  zn::Input::SetDeviceOrientation(o);
  return EM_FALSE;
}

// A hidden page is a paused app: progress is saved now, and the game stands still until it shows.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  zn::World::Get().SetPaused(e->hidden);
  return EM_FALSE;
}

const char* OnLeave(int, const void*, void*) {
  zn::Prefs::Save();
  return nullptr;  // no question to the player
}

class WebVibrator : public zn::Vibrator {
 public:
  void Pulse() override {
    if (emscripten_vibrate(kPulseMilliseconds) == EMSCRIPTEN_RESULT_SUCCESS) return;
    // No vibration motor the page can reach (iPhones): the screen shakes, as on a desktop.
    if (auto& shake = zn::DesktopVibrator::NoMotor()) shake();
  }
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zn_battery(double level, int charging) {
  zn::Input::SetBattery(float(level), charging ? zn::BatteryStatus::Charging : zn::BatteryStatus::Discharging);
}

namespace zn::web {

void InstallPlatform() {
  gMotionSign = zn_motion_sign();
  emscripten_set_devicemotion_callback(nullptr, EM_FALSE, OnMotion);
  emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, OnAttitude);
  emscripten_set_orientationchange_callback(nullptr, EM_FALSE, OnScreenTurn);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  emscripten_set_beforeunload_callback(nullptr, OnLeave);
  Vibrator::Install(std::make_unique<WebVibrator>());
  // SDL has no battery reading in a browser: the page's own source, or "unknown".
  SdlInput::SetPowerPolling(false);
  if (!zn_battery_watch()) Input::SetBattery(Input::batteryLevel(), BatteryStatus::Unknown);
}

}  // namespace zn::web

#endif
