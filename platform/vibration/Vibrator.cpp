/*
 * Keeps one process-wide vibrator in a slot and drives the desktop one through SDL. Get() fills an
 * empty slot on demand, while Install() swaps the slot and hands the old occupant to the caller. A
 * desktop pulse looks for a device on its first use, then rumbles it. With no device, or when the
 * rumble fails, control falls through to the NoMotor() callback.
 */
#include "platform/vibration/Vibrator.h"

#include <SDL.h>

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
  // After a null install the slot stays empty until the next Get() builds a new desktop vibrator.
  Slot() = std::move(v);
  return previous;
}

std::function<void()>& DesktopVibrator::NoMotor() {
  static std::function<void()> action;
  return action;
}

DesktopVibrator::~DesktopVibrator() {
  // After SDL_Quit the devices are already closed.
  if (haptic_ && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
  if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  // With subsystems_ at 0 the mask is 0 and nothing is quit; otherwise only subsystems started
  // here and still running are.
  if (Uint32 still = subsystems_ & SDL_WasInit(subsystems_)) SDL_QuitSubSystem(still);
}

void DesktopVibrator::Probe() {
  // Set before the early return, so a probe without video also counts as the one probe.
  probed_ = true;
  // Headless runs and tests have no devices worth asking for (and must not depend on the host's).
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  for (Uint32 flag : {Uint32(SDL_INIT_HAPTIC), Uint32(SDL_INIT_GAMECONTROLLER)}) {
    if (SDL_WasInit(flag)) continue;
    if (SDL_InitSubSystem(flag) == 0) subsystems_ |= flag;
  }
  if (SDL_WasInit(SDL_INIT_HAPTIC)) {
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
      SDL_Haptic* h = SDL_HapticOpen(i);
      if (!h) continue;
      if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) haptic_ = h;
      else SDL_HapticClose(h);
    }
  }
  // Controllers are tried only without a haptic device, so at most one of the two pointers is set.
  if (!haptic_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
      if (!SDL_IsGameController(i)) continue;
      SDL_GameController* c = SDL_GameControllerOpen(i);
      if (!c) continue;
      // A zero-length rumble answers whether the controller can rumble at all.
      if (SDL_GameControllerRumble(c, 0, 0, 0) == 0) controller_ = c;
      else SDL_GameControllerClose(c);
    }
  }
  Debug::LogVerbose("vibrator: ", haptic_ ? "haptic device" : controller_ ? "game controller" : "no motor");
}

bool DesktopVibrator::HasMotor() {
  if (!probed_) Probe();
  return haptic_ || controller_;
}

void DesktopVibrator::Pulse() {
  ++pulses;
  if (HasMotor()) {
    bool ok = false;
    if (haptic_) ok = SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), kStrength, kMilliseconds) == 0;
    else {
      // 0.75 * 65535 is 49151.25, cut to 49151 for both motors.
      auto level = Uint16(kStrength * 0xFFFF);
      ok = SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), level, level, kMilliseconds) == 0;
    }
    if (ok) {
      ++rumbles;
      return;
    }
    Debug::LogVerbose("vibrator: rumble failed: ", SDL_GetError());
  }
  Debug::LogVerbose("vibrate");
  if (auto& fallback = NoMotor()) fallback();
}

}  // namespace zn
