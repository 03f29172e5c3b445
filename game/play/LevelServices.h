// What the level frame asks of the rest of the game: the level's record, HUD marks, sounds, adverts,
// the game screen, progress, the finish popup and analytics. The game's own services answer unless a
// test installs others (a fake that records what a level reported).
#pragma once

#include <string>

#include "engine/core/Math.h"

struct QuestionModel;
class LevelBasePage;

class LevelServices {
 public:
  virtual ~LevelServices() = default;

  // Configuration record of a level index (0-based) in the current mode; null when there is none.
  virtual const QuestionModel* Record(int index) = 0;
  // HUD marks at a point local to the level (the error mark vibrates).
  virtual void ShowSuccessMark(LevelBasePage& level, zn::Vec3 localPos) = 0;
  virtual void ShowErrorMark(LevelBasePage& level, zn::Vec3 localPos) = 0;
  virtual void ShowTapMark(LevelBasePage& level, zn::Vec3 localPos) = 0;
  virtual void PlaySuccessSound() = 0;
  virtual void PlayErrorSound() = 0;
  // Stops the one-shot player of the previous level (its hint voice).
  virtual void StopOneShotSound() = 0;
  // The interstitial of a win (straight from the mediation SDK) and of repeated errors (the ad manager).
  virtual void ShowWinInterstitial() = 0;
  virtual void ShowErrorInterstitial() = 0;
  virtual void SetBanner(bool show) = 0;
  // The game screen's Christmas button, reminders, and the Christmas invitation on a first level.
  virtual void RefreshChristButton() = 0;
  virtual void RegisterNotifications() = 0;
  virtual void ChristmasInvitation(LevelBasePage& level) = 0;
  virtual void ShowFinish(int levelIndex, bool showNative) = 0;
  // The level reached is saved in the player's progress.
  virtual void SaveLevel(int level) = 0;
  // An analytics event with the level's record; the level was shown / left.
  virtual void LogLevelEvent(LevelBasePage& level, const std::string& event) = 0;
  virtual void LevelStarted(LevelBasePage&) {}
  virtual void LevelEnded(LevelBasePage&) {}

  // The installed services, else the game's.
  static LevelServices& Get();
  // Puts `services` in place of the game's (null: the game's again). The caller keeps it alive.
  static void Install(LevelServices* services);
};
