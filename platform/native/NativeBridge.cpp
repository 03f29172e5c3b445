#include "platform/native/NativeBridge.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/input/Input.h"

namespace zn {
namespace {
std::unique_ptr<NativeBridge>& Slot() {
  static std::unique_ptr<NativeBridge> slot;
  return slot;
}

bool ReadNumber(const std::filesystem::path& p, double& out) {
  std::ifstream in(p);
  return static_cast<bool>(in >> out);
}
}  // namespace

std::function<float()>& SimulatedBrightnessSource() {
  static std::function<float()> source;
  return source;
}

NativeBridge& NativeBridge::Get() {
  auto& s = Slot();
  if (!s)
    s = std::make_unique<DesktopNativeBridge>([] {
      auto& src = SimulatedBrightnessSource();
      return src ? src() : Input::screenBrightness();
    });
  return *s;
}

std::unique_ptr<NativeBridge> NativeBridge::Install(std::unique_ptr<NativeBridge> bridge) {
  auto previous = std::move(Slot());
  Slot() = std::move(bridge);
  return previous;
}

DesktopNativeBridge::DesktopNativeBridge(std::function<float()> simulated, std::string backlightRoot)
    : simulated_(std::move(simulated)), backlightRoot_(std::move(backlightRoot)) {}

void DesktopNativeBridge::Check(const std::string& cls) const {
  if (cls != kPluginClass) throw NativeError("ClassNotFoundException: " + cls);
}

std::shared_ptr<NativeObject> DesktopNativeBridge::CallStaticObject(const std::string& cls, const std::string& method) {
  Check(cls);
  if (method != "getInstance") throw NativeError("NoSuchMethodError: " + method);
  return std::make_shared<NativeObject>(NativeObject{cls});
}

void DesktopNativeBridge::CallStaticVoid(const std::string& cls, const std::string& method, bool arg) {
  Check(cls);
  if (method != "setDebug") throw NativeError("NoSuchMethodError: " + method);
  debug_ = arg;
}

float DesktopNativeBridge::CallStaticFloat(const std::string& cls, const std::string& method) {
  Check(cls);
  if (method != "getBrightness") throw NativeError("NoSuchMethodError: " + method);
  float b = BacklightBrightness();
  if (b >= 0) return b;
  return simulated_ ? std::clamp(simulated_(), 0.0f, 1.0f) : 1.0f;
}

float DesktopNativeBridge::BacklightBrightness() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> devices;
  for (fs::directory_iterator it(backlightRoot_, ec), end; !ec && it != end; it.increment(ec)) devices.push_back(it->path());
  std::sort(devices.begin(), devices.end());
  for (auto& d : devices) {
    double value = 0, max = 0;
    if (ReadNumber(d / "brightness", value) && ReadNumber(d / "max_brightness", max) && max > 0)
      return float(std::clamp(value / max, 0.0, 1.0));
  }
  return -1;
}

std::shared_ptr<NativeObject> FakeNativeBridge::CallStaticObject(const std::string& cls, const std::string& method) {
  ++calls;
  if (!objectMethods.count(cls + "." + method)) throw NativeError("no " + cls + "." + method);
  return std::make_shared<NativeObject>(NativeObject{cls});
}

void FakeNativeBridge::CallStaticVoid(const std::string& cls, const std::string& method, bool arg) {
  ++calls;
  auto it = voidMethods.find(cls + "." + method);
  if (it == voidMethods.end()) throw NativeError("no " + cls + "." + method);
  it->second(arg);
}

float FakeNativeBridge::CallStaticFloat(const std::string& cls, const std::string& method) {
  ++calls;
  auto it = floatMethods.find(cls + "." + method);
  if (it == floatMethods.end()) throw NativeError("no " + cls + "." + method);
  return it->second();
}

}  // namespace zn
