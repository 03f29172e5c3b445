// The game's own level services: the HUD, the music manager, adverts, the game screen, the player's
// progress, the popups and analytics.
#pragma once

#include "game/play/LevelServices.h"

class GameLevelServices : public LevelServices {
 public:
  const QuestionModel* Record(int index) override;
  void ShowSuccessMark(LevelBasePage& level, zn::Vec3 localPos) override;
  void ShowErrorMark(LevelBasePage& level, zn::Vec3 localPos) override;
  void ShowTapMark(LevelBasePage& level, zn::Vec3 localPos) override;
  void PlaySuccessSound() override;
  void PlayErrorSound() override;
  void StopOneShotSound() override;
  void ShowWinInterstitial() override;
  void ShowErrorInterstitial() override;
  void SetBanner(bool show) override;
  void RefreshChristButton() override;
  void RegisterNotifications() override;
  void ChristmasInvitation(LevelBasePage& level) override;
  void ShowFinish(int levelIndex, bool showNative) override;
  void SaveLevel(int level) override;
  void LogLevelEvent(LevelBasePage& level, const std::string& event) override;
};
