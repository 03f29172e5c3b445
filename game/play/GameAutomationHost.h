// The automation runner's view of the real game: levels shown through the game screen, popups through
// the popup manager, the level's won flag and wrong-answer count, the player's tips.
#pragma once

#include <string>

#include "game/automation/AutomationHost.h"

class GameAutomationHost : public AutomationHost {
 public:
  // Frames to wait for the game screen to finish its start before a level is shown.
  static constexpr int kStartFrames = 600;

  bool ShowLevel(int n, bool christmas, std::string& error) override;
  zn::GameObject* LevelRoot() override;
  zn::Component* LevelComponent() override;
  zn::Component* FindScreenOrPopup(const std::string& className) override;
  bool LevelWon() override;
  int LevelErrors() override;
  int CurrentLevelNumber() override;
  int Tips() override;
  bool PopupOpen(const std::string& name) override;
  void StepFrame() override;
  bool Screenshot(const std::string& path, std::string& error) override;

  // Steps frames until the game screen has built its menu bar and shown its first level.
  bool WaitForGameScreen(std::string& error);

 private:
  void ClearScreensAbove();
};
