// The one seeded random generator all game randomness draws from (deterministic headless runs).
#pragma once

#include <cstdint>

namespace zn {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t seed();
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Uniform float in [min, max].
  static float Range(float min, float max);
  // Uniform in [0, 1].
  static float value();
  static uint64_t NextU64();
};

}  // namespace zn
