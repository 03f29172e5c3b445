/*
 * Wraps calls to the Android plug-in so that bridge exceptions end as log lines instead of
 * reaching the game. Each call first makes sure the plug-in answers, then uses the static method
 * by class name.
 */
#include "game/services/NativeApi.h"

#include "game/framework/log/UtilsLog.h"
#include "platform/native/NativeBridge.h"

bool NativeAndroid::EnsureInstance() {
  // The handle serves only as proof that the plug-in was found; a kept one skips the bridge
  // lookup.
  if (_instance) return true;
  UtilsLog::Log("[NativeAndroid]:GetInstance");
  try {
    _instance = zn::NativeBridge::Get().CallStaticObject(kClassName, "getInstance");
  } catch (const std::exception& e) {
    UtilsLog::LogError(std::string("[NativeAndroid]:") + e.what());
    _instance.reset();
  }
  return _instance != nullptr;
}

float NativeAndroid::GetBrightness() {
  if (!EnsureInstance()) return 0;
  try {
    // Asked every frame by a level: the names are made once.
    static const std::string cls = kClassName, method = "getBrightness";
    return zn::NativeBridge::Get().CallStaticFloat(cls, method);
  } catch (const std::exception& e) {
    UtilsLog::LogError(std::string("[NativeAndroid]:") + e.what());
    // A failed call gives the same 0 as a missing plug-in, so callers cannot tell them apart.
    return 0;
  }
}

void NativeAndroid::SetDebug(bool debug) {
  if (!EnsureInstance()) return;
  try {
    zn::NativeBridge::Get().CallStaticVoid(kClassName, "setDebug", debug);
  } catch (const std::exception& e) {
    UtilsLog::LogError(std::string("[NativeAndroid]:") + e.what());
  }
}
