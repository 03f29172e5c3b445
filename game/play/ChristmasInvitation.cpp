/*
 * Decides whether the invitation is due and records the showing in the same call, so a second call
 * for that day returns false. DueToday supplies the date, from the today hook when one is set.
 */
#include "game/play/ChristmasInvitation.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "game/framework/time/DateTime.h"

using namespace zn;

bool ChristmasInvitationRule::Due(int year, int month, int day) {
  if (!InSeason(month, day)) return false;
  // The parts are not zero-padded, so these strings serve for equality, not for ordering.
  std::string date = std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
  // The first qualifying day is remembered once; the invitation then shows at most once a day.
  if (Prefs::GetString(kShowChristFirstTimeKey, "").empty()) Prefs::SetString(kShowChristFirstTimeKey, date);
  if (Prefs::GetString(kShowChristTimeKey, "") == date) return false;
  Prefs::SetString(kShowChristTimeKey, date);
  return true;
}

bool ChristmasInvitationRule::DueToday() {
  std::array<int, 3> d;
  if (today) {
    d = today();
  } else {
    CivilTime now = DateTime::Now().Fields();
    d = {now.year, now.month, now.day};
  }
  return Due(d[0], d[1], d[2]);
}
