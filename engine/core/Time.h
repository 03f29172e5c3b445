// Clocks of the main loop, sampled once per frame.
#pragma once

#include <cstdint>

namespace zn {

struct Time {
  // Scaled game time; inside fixed-step entries these read the fixed-step clock. The clocks add up in
  // double (the *AsDouble fields); the float ones are their views, so an hour of play does not drift.
  static inline float time = 0;
  static inline double timeAsDouble = 0;
  static inline float deltaTime = 0;
  static inline float timeScale = 1;
  // Unscaled game time (still stops while the application is paused).
  static inline float unscaledTime = 0;
  static inline double unscaledTimeAsDouble = 0;
  static inline float unscaledDeltaTime = 0;
  static inline float fixedTime = 0;
  static inline double fixedTimeAsDouble = 0;
  static inline float fixedDeltaTime = 0.02f;
  // Wall-clock seconds since start; advances while paused too.
  static inline double realtimeSinceStartup = 0;
  static inline int64_t frameCount = 0;
  static inline bool inFixedStep = false;
};

}  // namespace zn
