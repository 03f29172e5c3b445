#include "platform/vibration/Vibrator.h"

#include "engine/core/Log.h"

namespace zn {
namespace {
std::unique_ptr<Vibrator>& Slot() {
  static std::unique_ptr<Vibrator> slot;
  return slot;
}
}  // namespace

Vibrator& Vibrator::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<DesktopVibrator>();
  return *s;
}

std::unique_ptr<Vibrator> Vibrator::Install(std::unique_ptr<Vibrator> v) {
  auto previous = std::move(Slot());
  Slot() = std::move(v);
  return previous;
}

void DesktopVibrator::Pulse() {
  ++pulses;
  Debug::LogVerbose("vibrate");
}

}  // namespace zn
