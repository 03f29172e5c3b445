/*
 * Records what the player did in one level, both as flags in the model and as separate events.
 * Each public method passes its name to LogFlag, which does both.
 */
#include "game/play/LevelAnalytics.h"

#include "game/play/LevelBasePage.h"

// Reads levelIndex at call time, so events logged after InitLevel carry the number it set: level
// 12 gives {"level": 12}.
AnalyticsUtil::Params LevelAnalytics::levelParam() const { return {{"level", level_.levelIndex}}; }

// The name is both the flag's key and the event's name. An unknown flag is skipped but the event
// is still logged, and a repeated action logs again though its flag is already true.
void LevelAnalytics::LogFlag(const char* name) {
  if (bool* f = model.Flag(name)) *f = true;
  AnalyticsUtil::Log(name, levelParam());
}

void LevelAnalytics::Click_menu() { LogFlag("click_menu"); }
void LevelAnalytics::Click_levels() { LogFlag("click_levels"); }
void LevelAnalytics::Click_refresh() { LogFlag("click_refresh"); }
void LevelAnalytics::Click_skip() { LogFlag("click_skip"); }
void LevelAnalytics::Click_tips() { LogFlag("click_tips"); }
void LevelAnalytics::Ad_use_tips() { LogFlag("ad_use_tips"); }
void LevelAnalytics::Ad_use_skip() { LogFlag("ad_use_skip"); }
void LevelAnalytics::Ad_tips_show() { LogFlag("ad_tips_show"); }
void LevelAnalytics::Ad_tips_finish() { LogFlag("ad_tips_finish"); }
void LevelAnalytics::Ad_tips_close() { LogFlag("ad_tips_close"); }
void LevelAnalytics::Ad_tips_skip_show() { LogFlag("ad_tips_skip_show"); }
void LevelAnalytics::Ad_tips_skip_close() { LogFlag("ad_tips_skip_close"); }
void LevelAnalytics::Ad_tips_finish_show() { LogFlag("ad_tips_finish_show"); }
void LevelAnalytics::Ad_tips_finish_close() { LogFlag("ad_tips_finish_close"); }
void LevelAnalytics::Ad_tips_skip_finish() { LogFlag("ad_tips_skip_finish"); }
void LevelAnalytics::Ad_tips_skip_skip() { LogFlag("ad_tips_skip_skip"); }
void LevelAnalytics::Ad_tips_finish_finish() { LogFlag("ad_tips_finish_finish"); }
void LevelAnalytics::Ad_tips_finish_skip() { LogFlag("ad_tips_finish_skip"); }
void LevelAnalytics::Ad_tips_skip() { LogFlag("ad_tips_skip"); }
