// The device's vibration motor: one pulse per call.
#pragma once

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

// Desktop: no motor; counts the pulses and writes a verbose log line.
class DesktopVibrator : public Vibrator {
 public:
  void Pulse() override;
  int pulses = 0;
};

// Test double: counts pulses.
class FakeVibrator : public Vibrator {
 public:
  void Pulse() override { ++pulses; }
  int pulses = 0;
};

}  // namespace zn
