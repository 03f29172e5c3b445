// What the automation runner needs from the running game. The play layer implements it.
#pragma once

#include <string>

#include "engine/core/Forward.h"

class AutomationHost {
 public:
  virtual ~AutomationHost() = default;
  // Shows level n (or Christmas level n); false when it cannot be shown.
  virtual bool ShowLevel(int n, bool christmas, std::string& error) = 0;
  // The current level's root object and its level component (null when no level is shown).
  virtual zn::GameObject* LevelRoot() = 0;
  virtual zn::Component* LevelComponent() = 0;
  // A screen or popup by its class name ("ContentController", "FinishPopUp"): its root object and component.
  virtual zn::Component* FindScreenOrPopup(const std::string& className) = 0;
  virtual bool LevelWon() = 0;
  virtual int LevelErrors() = 0;
  virtual int CurrentLevelNumber() = 0;
  virtual int Tips() = 0;
  virtual bool PopupOpen(const std::string& name) = 0;
  // Advances the game by one frame of 1/60 s.
  virtual void StepFrame() = 0;
  virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};
