#include "game/services/NativeApi.h"

#include "engine/core/Log.h"
#include "game/services/ServiceSettings.h"
#include "platform/native/NativeBridge.h"

bool NativeAndroid::EnsureInstance() {
  if (_instance) return true;
  if (ServiceSettings::debug) zn::Debug::Log("[NativeAndroid]:GetInstance");
  try {
    _instance = zn::NativeBridge::Get().CallStaticObject(kClassName, "getInstance");
  } catch (const std::exception& e) {
    zn::Debug::LogError("[NativeAndroid]:", e.what());
    _instance.reset();
  }
  return _instance != nullptr;
}

float NativeAndroid::GetBrightness() {
  if (!EnsureInstance()) return 0;
  try {
    return zn::NativeBridge::Get().CallStaticFloat(kClassName, "getBrightness");
  } catch (const std::exception& e) {
    zn::Debug::LogError("[NativeAndroid]:", e.what());
    return 0;
  }
}

void NativeAndroid::SetDebug(bool debug) {
  if (!EnsureInstance()) return;
  try {
    zn::NativeBridge::Get().CallStaticVoid(kClassName, "setDebug", debug);
  } catch (const std::exception& e) {
    zn::Debug::LogError("[NativeAndroid]:", e.what());
  }
}
