/*
 * Keeps one process-wide generator state, which Seed expands from a single number and NextU64
 * advances; the integer and float helpers all draw from that sequence, so an extra draw anywhere
 * shifts later results.
 */
#include "engine/core/Random.h"

namespace zn {
namespace {
// xoshiro256** seeded by splitmix64: small, fast, identical on every platform.
struct State {
  uint64_t s[4];
  uint64_t seed = 0;
};
State& St() {
  static State st = [] {
    State x{};
    return x;
  }();
  return st;
}
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
struct Init {
  Init() { Random::Seed(0); }
} init;
}  // namespace

void Random::Seed(uint64_t seed) {
  auto& st = St();
  st.seed = seed;
  uint64_t x = seed;
  for (auto& v : st.s) v = SplitMix(x);
}

uint64_t Random::seed() { return St().seed; }

uint64_t Random::NextU64() {
  auto& s = St().s;
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

// The span is computed in 64 bits because the full int range does not fit in an int. An empty
// range returns without consuming a draw.
int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
  return int(int64_t(min) + int64_t(NextU64() % span));
}

// Keeps the top 53 bits, which a double holds exactly; dividing by 2^53 - 1 makes 1 reachable.
float Random::value() { return float(double(NextU64() >> 11) * (1.0 / 9007199254740991.0)); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace zn
