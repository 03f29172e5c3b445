// How the level selects, the menu and the daily screens reach the game screen and the popup manager.
#pragma once

#include <functional>

class LevelSelectLinks {
 public:
  // The game screen shows level `levelIndex` of the current mode; false when there is no game screen.
  static bool PlayLevel(int levelIndex);
  // Popups of the popup manager: all levels finished, the score popup (rating or feedback form).
  static bool ShowAllFinish();
  static bool ShowScore(bool feedback, std::function<void()> closeAction = {});
  // The limited-time popup with `seconds` left on its countdown; false without a popup manager or
  // popup template.
  static bool ShowLimitedTime(int seconds);
  // The current level decides its banner again (after a screen that closed it).
  static void RefreshBanner();
  static void CloseBanner();
};
