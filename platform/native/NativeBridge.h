// Calls into the device's native classes by class and static-method name, as the Android plug-in
// contract is written. Desktop runs answer the same contract from the machine itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/native/DeviceInfo.h"

namespace zn {

// A handle of a native object returned by a static call.
struct NativeObject {
  std::string className;
};

// A call that the native side could not carry out (missing class or method, or its own failure).
struct NativeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  virtual std::shared_ptr<NativeObject> CallStaticObject(const std::string& cls, const std::string& method) = 0;
  virtual void CallStaticVoid(const std::string& cls, const std::string& method, bool arg) = 0;
  virtual float CallStaticFloat(const std::string& cls, const std::string& method) = 0;

  static NativeBridge& Get();
  // Null puts the desktop bridge back. Returns the previous one.
  static std::unique_ptr<NativeBridge> Install(std::unique_ptr<NativeBridge> bridge);
};

// The game's plug-in class as the desktop provides it.
class DesktopNativeBridge : public NativeBridge {
 public:
  static constexpr const char* kPluginClass = "com.android.bridgeandroid.NativeAndroid";
  // simulated: the brightness to report when the machine has no backlight device.
  explicit DesktopNativeBridge(std::function<float()> simulated, std::string backlightRoot = "/sys/class/backlight");
  // A level may ask every frame: the device is looked for once and its value read this often.
  static constexpr double kBacklightReadSeconds = 0.25;
  std::shared_ptr<NativeObject> CallStaticObject(const std::string& cls, const std::string& method) override;
  void CallStaticVoid(const std::string& cls, const std::string& method, bool arg) override;
  float CallStaticFloat(const std::string& cls, const std::string& method) override;
  bool debug() const { return debug_; }
  // brightness / max_brightness of the first backlight device; negative when there is none.
  float BacklightBrightness();
  // Seconds on a steady clock; tests move it by hand.
  void SetClock(std::function<double()> now) { now_ = std::move(now); }

 private:
  void Check(const std::string& cls) const;
  void FindBacklight();
  std::function<float()> simulated_;
  std::function<double()> now_;
  std::string backlightRoot_;
  bool searched_ = false;
  std::string brightnessFile_, maxFile_;  // empty: no device
  double readAt_ = 0;
  float cached_ = -1;
  bool debug_ = false;
};

// Test double: classes and methods that exist are the ones registered; everything else throws.
class FakeNativeBridge : public NativeBridge {
 public:
  std::map<std::string, std::function<float()>> floatMethods;  // "Class.method"
  std::map<std::string, std::function<void(bool)>> voidMethods;
  std::map<std::string, bool> objectMethods;  // present -> returns an object
  int calls = 0;
  std::shared_ptr<NativeObject> CallStaticObject(const std::string& cls, const std::string& method) override;
  void CallStaticVoid(const std::string& cls, const std::string& method, bool arg) override;
  float CallStaticFloat(const std::string& cls, const std::string& method) override;
};

// Overrides the brightness the desktop bridge reports without a backlight device (by default the input
// layer's simulated brightness).
std::function<float()>& SimulatedBrightnessSource();

}  // namespace zn
