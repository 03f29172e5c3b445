// The analytics of the level being played: its start and end times and the flags the game screen and
// the popups set, each set flag also logged as an event with {"level": N}.
#pragma once

#include "game/services/analytics/AnalyticsUtil.h"

class LevelBasePage;

class LevelAnalytics {
 public:
  explicit LevelAnalytics(const LevelBasePage& level) : level_(level) {}

  AnalyticsLevelModel model;

  // {"level": levelIndex}, the parameters of the per-action events.
  AnalyticsUtil::Params levelParam() const;

  // Each sets the flag of the same name and logs the event with levelParam.
  void Click_menu();
  void Click_levels();
  void Click_refresh();
  void Click_skip();
  void Click_tips();
  void Ad_use_tips();
  void Ad_use_skip();
  void Ad_tips_show();
  void Ad_tips_finish();
  void Ad_tips_close();
  void Ad_tips_skip_show();
  void Ad_tips_skip_close();
  void Ad_tips_finish_show();
  void Ad_tips_finish_close();
  void Ad_tips_skip_finish();
  void Ad_tips_skip_skip();
  void Ad_tips_finish_finish();
  void Ad_tips_finish_skip();
  void Ad_tips_skip();

 private:
  void LogFlag(const char* name);
  const LevelBasePage& level_;
};
