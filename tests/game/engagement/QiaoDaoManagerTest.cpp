#include "game/engagement/QiaoDaoManager.h"

#include <climits>

#include "EngagementFixture.h"

namespace {

struct DayCase {
  int count;
  bool claimed;
  int day;
  int tipNum;
  const char* tiles;  // TileType of tiles 1-5
};

std::string Tiles(int day, bool claimed) {
  std::string s;
  for (int i = 0; i < 5; ++i) s += char('0' + QiaoDaoManager::TileType(i, day, claimed));
  return s;
}

}  // namespace

TEST(QiaoDaoDayTable, CountAndClaimGiveDayTipsAndTiles) {
  const DayCase cases[] = {
      {0, false, 1, 1, "12222"},  // fresh install
      {1, true, 1, 1, "02222"},   // first claim made today
      {2, false, 3, 1, "00122"},
      {3, false, 4, 2, "00012"},  // day 4 gives two tips
      {4, true, 4, 2, "00002"},
      {4, false, 5, 2, "00001"},
      {5, true, 5, 2, "00000"},   // fifth claim made: 5 mod 5 = 0 reads as day 5
      {5, false, 1, 1, "12222"},  // the next day wraps to day 1
      {12, false, 3, 1, "00122"},
      {-7, false, 1, 1, "12222"},  // a damaged negative count reads as a fresh cycle
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << " claimed " << c.claimed);
    int day = QiaoDaoManager::CycleDay(c.count, c.claimed);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(QiaoDaoManager::DayTipNum(day), c.tipNum);
    EXPECT_EQ(Tiles(day, c.claimed), c.tiles);
  }
}

using QiaoDaoManagerTest = EngagementFixture;

TEST_F(QiaoDaoManagerTest, OneClaimPerLocalDayWithTheDayBoundaryAtLocalMidnight) {
  SetZone("XST-3");  // three hours ahead of UTC
  now = kNoonUtc + 8 * 3600 + 59 * 60;  // 23:59 local
  EXPECT_FALSE(QiaoDaoManager::TodayQiaoDao());
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 0);
  QiaoDaoManager::QiaoDao();
  EXPECT_TRUE(QiaoDaoManager::TodayQiaoDao());
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 1);
  EXPECT_EQ(zn::Prefs::GetString(QiaoDaoManager::LastTimeKey), EngagementTime::ShortDate(now, false));

  now += 2 * 60;  // 00:01 local, still the same UTC day
  EXPECT_FALSE(QiaoDaoManager::TodayQiaoDao());
  QiaoDaoManager::QiaoDao();
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 2);
  now += 23 * 3600;
  EXPECT_TRUE(QiaoDaoManager::TodayQiaoDao());
}

TEST_F(QiaoDaoManagerTest, AnotherDateFormatOrAClockSetBackOpensNoSecondClaim) {
  QiaoDaoManager::QiaoDao();
  // The device's date format changed during the day: the stored text no longer matches.
  zn::Prefs::SetString(QiaoDaoManager::LastTimeKey, "2025-03-05");
  EXPECT_TRUE(QiaoDaoManager::TodayQiaoDao());
  // The clock is set back two days.
  now -= 2 * kDay;
  EXPECT_TRUE(QiaoDaoManager::TodayQiaoDao());
  // The real next day opens the claim again.
  now += 3 * kDay;
  EXPECT_FALSE(QiaoDaoManager::TodayQiaoDao());
}

TEST_F(QiaoDaoManagerTest, OlderRecordsAndDamagedValuesNeverCrashOrOverGrant) {
  // A record from before the day number existed, in another date format: one claim is open.
  zn::Prefs::SetString(QiaoDaoManager::LastTimeKey, "5 mars 2025");
  zn::Prefs::SetInt(QiaoDaoManager::CountKey, 3);
  EXPECT_FALSE(QiaoDaoManager::TodayQiaoDao());
  QiaoDaoManager::QiaoDao();
  EXPECT_TRUE(QiaoDaoManager::TodayQiaoDao());
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 4);

  // A day number of the wrong type, or absurdly far ahead, is ignored; the date text still rules.
  zn::Prefs::SetString(QiaoDaoManager::LastDayKey, "x");
  EXPECT_TRUE(QiaoDaoManager::TodayQiaoDao());
  zn::Prefs::SetInt(QiaoDaoManager::LastDayKey, INT_MAX);
  now += kDay;
  EXPECT_FALSE(QiaoDaoManager::TodayQiaoDao());

  // Counter of the wrong type, negative, or at the limit.
  zn::Prefs::SetString(QiaoDaoManager::CountKey, "many");
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 0);
  zn::Prefs::SetInt(QiaoDaoManager::CountKey, -4);
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 0);
  QiaoDaoManager::QiaoDao();
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 1);
  zn::Prefs::SetInt(QiaoDaoManager::CountKey, INT_MAX);
  now += kDay;
  QiaoDaoManager::QiaoDao();
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), INT_MAX);
}
