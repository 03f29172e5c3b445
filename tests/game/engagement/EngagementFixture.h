// A clean preference store, a standing device clock and a fixed time zone for the daily features.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/engagement/EngagementTime.h"
#include "game/framework/time/DeviceClock.h"

class EngagementFixture : public ::testing::Test {
 protected:
  // 2025-03-05 12:00:00 UTC.
  static constexpr int64_t kNoonUtc = 1741176000;
  static constexpr int64_t kDay = 86400;

  void SetUp() override {
    zn::World::Get().Reset();
    const char* tz = getenv("TZ");
    if (tz) savedTz_ = tz;
    SetZone("UTC0");
    zn::Prefs::SetDataDir((std::filesystem::temp_directory_path() / ("zn-engagement-test-" + std::to_string(::getpid()))).string());
    zn::Prefs::DeleteAll();
    EngagementTime::SetLocale("C");
    now = kNoonUtc;
  }
  void TearDown() override {
    DeviceClock::Clear();
    EngagementTime::SetLocale("");
    zn::Prefs::DeleteAll();
    if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    zn::World::Get().Reset();
  }
  static void SetZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

  // The device clock, standing at whole seconds: assigning or adding to it sets the clock.
  struct StandingClock {
    int64_t seconds = 0;
    StandingClock& operator=(int64_t s) {
      seconds = s;
      DeviceClock::Set(s * 1000, false);
      return *this;
    }
    StandingClock& operator+=(int64_t d) { return *this = seconds + d; }
    StandingClock& operator-=(int64_t d) { return *this = seconds - d; }
    operator int64_t() const { return seconds; }
  };
  StandingClock now;

 private:
  std::optional<std::string> savedTz_;
};
