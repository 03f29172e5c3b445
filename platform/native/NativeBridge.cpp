/*
 * Answers static calls by class and method name, either from the machine's backlight or from
 * handlers a test registers. One slot holds the active bridge; callers reach it through Get, which
 * fills an empty slot with the desktop bridge. There a brightness request checks the names, then
 * tries the backlight files, then the simulated source. Unknown names end in a NativeError in both
 * bridges.
 */
#include "platform/native/NativeBridge.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/input/Input.h"

namespace zn {
namespace {
std::unique_ptr<NativeBridge>& Slot() {
  static std::unique_ptr<NativeBridge> slot;
  return slot;
}

// Without streams: a frame's read must not allocate.
bool ReadNumber(const std::string& path, double& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[64];
  // One byte is held back so the terminator written at buf[n] always fits; strtod needs it to know
  // where to stop.
  ssize_t n = ::read(fd, buf, sizeof buf - 1);
  ::close(fd);
  if (n <= 0) return false;
  buf[n] = 0;
  char* end = nullptr;
  out = std::strtod(buf, &end);
  // strtod leaves end at the start of the buffer when it finds no number, so a file of plain text
  // counts as a failed read.
  return end != buf;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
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
      // The source is looked up on each call, so an override assigned after the bridge was built
      // still takes effect, and clearing it brings the input layer's value back.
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
    : simulated_(std::move(simulated)), now_(SteadySeconds), backlightRoot_(std::move(backlightRoot)) {}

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
  // A negative result means no usable reading, while 0 is a real brightness and is returned as it
  // is.
  float b = BacklightBrightness();
  if (b >= 0) return b;
  return simulated_ ? std::clamp(simulated_(), 0.0f, 1.0f) : 1.0f;
}

void DesktopNativeBridge::FindBacklight() {
  namespace fs = std::filesystem;
  // Set before the search, so a machine without a backlight is not scanned again on later calls.
  searched_ = true;
  std::error_code ec;
  std::vector<fs::path> devices;
  for (fs::directory_iterator it(backlightRoot_, ec), end; !ec && it != end; it.increment(ec)) devices.push_back(it->path());
  // Directory order is unspecified; sorting makes the same device win on each run when several are
  // usable.
  std::sort(devices.begin(), devices.end());
  for (auto& d : devices) {
    double value = 0, max = 0;
    std::string b = (d / "brightness").string(), m = (d / "max_brightness").string();
    if (ReadNumber(b, value) && ReadNumber(m, max) && max > 0) {
      brightnessFile_ = std::move(b);
      maxFile_ = std::move(m);
      return;
    }
  }
}

float DesktopNativeBridge::BacklightBrightness() {
  if (!searched_) FindBacklight();
  if (brightnessFile_.empty()) return -1;
  double now = now_();
  // A value read at 10.0 s is reused until 10.25 s. A failed read leaves cached_ at -1, which
  // skips this shortcut, so the next call tries the files again.
  if (cached_ >= 0 && now - readAt_ < kBacklightReadSeconds) return cached_;
  double value = 0, max = 0;
  readAt_ = now;
  // The maximum is read again along with the value. For example, 300 of 1200 gives 0.25, and a
  // value above the maximum is held at 1.
  cached_ = ReadNumber(brightnessFile_, value) && ReadNumber(maxFile_, max) && max > 0
                ? float(std::clamp(value / max, 0.0, 1.0))
                : -1;
  return cached_;
}

std::shared_ptr<NativeObject> FakeNativeBridge::CallStaticObject(const std::string& cls, const std::string& method) {
  ++calls;
  // Only the key's presence counts; the bool stored with it is not looked at. The call is counted
  // even when it throws.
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
