#include "game/framework/time/DeviceClock.h"

#include <chrono>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

struct Setting {
  bool set = false;
  bool runOn = true;
  int64_t unixMs = 0;
  double gameTimeAtSet = 0;  // unscaled game time when the clock was set
};

Setting& S() {
  static Setting s;
  return s;
}

}  // namespace

int64_t DeviceClock::NowUnixMs() {
  const Setting& s = S();
  if (!s.set) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  if (!s.runOn) return s.unixMs;
  double elapsed = double(zn::Time::unscaledTime) - s.gameTimeAtSet;
  return s.unixMs + int64_t(std::llround(std::max(0.0, elapsed) * 1000.0));
}

void DeviceClock::Set(int64_t unixMs, bool runOn) {
  // Game time starts again at 0 on a world reset, so a set clock belongs to the world's run.
  static const bool hooked = [] {
    zn::World::Get().resetting.Add([] { DeviceClock::Clear(); });
    return true;
  }();
  (void)hooked;
  S() = {true, runOn, unixMs, double(zn::Time::unscaledTime)};
}

void DeviceClock::Clear() { S() = {}; }

bool DeviceClock::isSet() { return S().set; }
