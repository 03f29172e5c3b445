#include "game/engagement/QiaoDaoManager.h"

#include <climits>

#include "engine/prefs/Prefs.h"
#include "game/engagement/EngagementTime.h"

namespace {
// A stored day further ahead than this is damage, not a clock set back.
constexpr int64_t kMaxDaysAhead = 400;
}  // namespace

void QiaoDaoManager::QiaoDao() {
  int64_t now = EngagementTime::Now();
  zn::Prefs::SetString(LastTimeKey, EngagementTime::ShortDate(now, false));
  zn::Prefs::SetInt(LastDayKey, int(EngagementTime::DayIndex(now, false)));
  int count = QiaoDaoCount();
  zn::Prefs::SetInt(CountKey, count == INT_MAX ? count : count + 1);
}

int QiaoDaoManager::QiaoDaoCount() {
  int count = zn::Prefs::GetInt(CountKey, 0);
  return count < 0 ? 0 : count;
}

bool QiaoDaoManager::TodayQiaoDao() {
  int64_t now = EngagementTime::Now();
  std::string last = zn::Prefs::GetString(LastTimeKey);
  if (!last.empty() && last == EngagementTime::ShortDate(now, false)) return true;
  if (!zn::Prefs::HasKey(LastDayKey)) return false;
  int64_t ahead = int64_t(zn::Prefs::GetInt(LastDayKey, INT_MIN)) - EngagementTime::DayIndex(now, false);
  // The last claim is today (date format changed) or on a later day (clock set back): no new claim.
  return ahead >= 0 && ahead <= kMaxDaysAhead;
}

int QiaoDaoManager::CycleDay(int count, bool claimed) {
  if (count < 0) count = 0;
  int day = count % CycleLength + (claimed ? 0 : 1);
  return day == 0 ? CycleLength : day;
}

int QiaoDaoManager::TileType(int i, int day, bool claimed) {
  if (i < day - 1) return 0;
  if (i >= day) return 2;
  return claimed ? 0 : 1;
}
