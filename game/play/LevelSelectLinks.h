// How the level selects, the menu and the daily screens reach the game screen and the popup manager
// (both live in the play layer's game screen part).
#pragma once

#include <functional>
#include <string>

class LevelSelectLinks {
 public:
  // The game screen shows level `levelIndex` of the current mode; false when there is no game screen.
  static bool PlayLevel(int levelIndex);
  // Popups of the popup manager: all levels finished, the Christmas invitation, the score popup.
  static bool ShowAllFinish();
  static bool ShowScore(bool feedback);
  // The limited-time popup with `seconds` left on its countdown.
  static bool ShowLimitedTime(int seconds);
  // The current level decides its banner again (after a screen that closed it).
  static void RefreshBanner();
  static void CloseBanner();
};
