// The daily check-in record: the local date of the last claim and the number of claims ever made.
#pragma once

#include <cstdint>

class QiaoDaoManager {
 public:
  static constexpr const char* LastTimeKey = "LastQiaoDaoTime";
  static constexpr const char* CountKey = "QiaoDaoCount";
  // The local day number of the last claim. The date text alone changes with the device's date
  // format, and says nothing about a clock set back to an earlier day; the number guards both.
  static constexpr const char* LastDayKey = "LastQiaoDaoDay";
  static constexpr int CycleLength = 5;

  // Records a claim for today.
  static void QiaoDao();
  // Claims made so far (a damaged or negative stored count reads as 0).
  static int QiaoDaoCount();
  // Today's claim has been made.
  static bool TodayQiaoDao();

  // The board's day in the cycle (1-5): before today's claim the day to claim, after it the day claimed.
  static int CycleDay(int count, bool claimed);
  // Tips of a day in the cycle: 1 on days 1-3, 2 on days 4-5.
  static int DayTipNum(int day) { return day > 3 ? 2 : 1; }
  // Look of tile i (0-based): 0 claimed, 1 claimable today, 2 still to come.
  static int TileType(int i, int day, bool claimed);
};
