#include "game/engagement/UtilsLimitedTime.h"

#include "EngagementFixture.h"

using UtilsLimitedTimeTest = EngagementFixture;

TEST_F(UtilsLimitedTimeTest, TheFirstCallOfAUtcDayOpensAnHourWindow) {
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 3599);
  EXPECT_EQ(zn::Prefs::GetString(UtilsLimitedTime::DateKey), EngagementTime::ShortDate(now, true));
  EXPECT_EQ(zn::Prefs::GetInt(UtilsLimitedTime::TimestampKey), int(now));
  int64_t start = now;
  now = start + 600;
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 2999);
  now = start + 3600;
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), -1);
  now = start + 5 * 3600;
  EXPECT_LT(UtilsLimitedTime::LimitedTime(), 0);
}

TEST_F(UtilsLimitedTimeTest, UtcMidnightStartsANewWindowEvenWhileTheOldOneRuns) {
  SetZone("XST-5");  // the local date changes hours earlier; only the UTC date counts
  now = kNoonUtc + 11 * 3600 + 30 * 60;  // 23:30 UTC
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 3599);
  now += 40 * 60;  // 00:10 UTC, the old window has 20 minutes left
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 3599);
  EXPECT_EQ(zn::Prefs::GetInt(UtilsLimitedTime::TimestampKey), int(now));
  now += 60;
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 3539);
}

TEST_F(UtilsLimitedTimeTest, ADateFormatChangeOrAClockSetBackGivesNoExtraWindow) {
  int64_t start = now;
  UtilsLimitedTime::LimitedTime();
  now = start + 3700;
  zn::Prefs::SetString(UtilsLimitedTime::DateKey, "2025-03-05");  // another format, same day
  EXPECT_LT(UtilsLimitedTime::LimitedTime(), 0);
  EXPECT_EQ(zn::Prefs::GetString(UtilsLimitedTime::DateKey), EngagementTime::ShortDate(now, true));

  now = start - 1800;  // set back half an hour: still one window at most
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 3599);
  now = start - 2 * kDay;  // set back to an earlier day: that window counts as spent
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), -1);
  now = start + kDay;  // the real next day
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 3599);
}

TEST_F(UtilsLimitedTimeTest, DamagedTimestampNeverOpensMoreThanOneWindow) {
  UtilsLimitedTime::LimitedTime();
  zn::Prefs::SetString(UtilsLimitedTime::TimestampKey, "soon");
  EXPECT_LE(UtilsLimitedTime::LimitedTime(), 0);
  zn::Prefs::SetInt(UtilsLimitedTime::TimestampKey, int(now + 7200));
  EXPECT_LE(UtilsLimitedTime::LimitedTime(), 3599);
}

// Past 2038 the window still opens and closes: moments are 64-bit.
TEST_F(UtilsLimitedTimeTest, WindowsWorkPast2038) {
  now = int64_t(4102444800) + 12 * 3600;  // 2100-01-01 12:00 UTC
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 3599);
  EXPECT_EQ(zn::Prefs::GetInt64(UtilsLimitedTime::TimestampKey), now);
  now += 1;
  EXPECT_EQ(UtilsLimitedTime::LimitedTime(), 3598);
  now += 3600;
  EXPECT_LT(UtilsLimitedTime::LimitedTime(), 0);
}

TEST(UtilsLimitedTimeText, CountdownShowsMinutesAndSecondsUnderAZeroHour) {
  const std::pair<int, const char*> cases[] = {
      {3598, "00:59:58"}, {3599, "00:59:59"}, {60, "00:01:00"}, {59, "00:00:59"}, {0, "00:00:00"}, {-5, "00:00:00"}};
  for (auto [s, text] : cases) EXPECT_EQ(UtilsLimitedTime::CountdownText(s), text) << s;
}
