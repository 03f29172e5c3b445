// Device facts that come from the game's native plug-in: chiefly the screen brightness.
#pragma once

#include <memory>
#include <string>

namespace zn {
struct NativeObject;
}

// Talks to the Android plug-in class through the native bridge.
class NativeAndroid {
 public:
  static constexpr const char* kClassName = "com.android.bridgeandroid.NativeAndroid";
  // The plug-in's brightness (1 = full); 0 when the plug-in is missing.
  static float GetBrightness();
  static void SetDebug(bool debug);
  // Forgets the plug-in handle (tests, bridge changes).
  static void ResetInstance() { _instance.reset(); }

 private:
  // Obtained on first use; a failed attempt keeps nothing so the next call tries again.
  static bool EnsureInstance();
  static inline std::shared_ptr<zn::NativeObject> _instance;
};

// Fixed answers of the other phone platform.
class NativeiOS {
 public:
  static float GetBrightness() { return -1; }
  static void SetBrightness(float) {}
  static std::string GetLocaleCountryCode() { return "US"; }
  static bool GetiOSDebug() { return false; }
};

// The platform-neutral entry (this build targets the Android contract).
class NativeApi {
 public:
  static float GetBrightness() { return NativeAndroid::GetBrightness(); }
};
