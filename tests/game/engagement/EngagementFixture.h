// A clean preference store, a settable clock and a fixed time zone for the daily features.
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
    EngagementTime::clock = [this] { return now; };
  }
  void TearDown() override {
    EngagementTime::clock = nullptr;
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

  int64_t now = kNoonUtc;

 private:
  std::optional<std::string> savedTz_;
};
