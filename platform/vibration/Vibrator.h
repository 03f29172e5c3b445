// The device's vibration motor: one pulse per call.
#pragma once

#include <functional>
#include <memory>

namespace zn {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Pulse() = 0;

  // The installed implementation (the desktop one unless another was installed).
  static Vibrator& Get();
  // Installs an implementation; null puts the desktop one back. Returns the previous one.
  static std::unique_ptr<Vibrator> Install(std::unique_ptr<Vibrator> v);
};

// Desktop: rumbles the first haptic device or game controller that can (looked for once, and only
// in a program with a window); without one it calls NoMotor() (the game shakes the screen there).
// Counts the pulses either way.
class DesktopVibrator : public Vibrator {
 public:
  static constexpr float kStrength = 0.75f;
  static constexpr unsigned kMilliseconds = 250;

  ~DesktopVibrator() override;
  void Pulse() override;
  // A rumble device was found (probes on first use).
  bool HasMotor();

  int pulses = 0;
  int rumbles = 0;
  // What a pulse does on a desktop without a motor; empty: nothing but the count.
  static std::function<void()>& NoMotor();

 private:
  void Probe();
  bool probed_ = false;
  void* haptic_ = nullptr;      // SDL_Haptic*
  void* controller_ = nullptr;  // SDL_GameController*
  unsigned subsystems_ = 0;     // the SDL subsystems this vibrator started
};

// Test double: counts pulses.
class FakeVibrator : public Vibrator {
 public:
  void Pulse() override { ++pulses; }
  int pulses = 0;
};

}  // namespace zn
