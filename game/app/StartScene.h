// The start scene: the loading screen and the process-wide scene components.
//   StartOptions o; o.lang = "de";
//   BuildStartScene(o);
//   while (!zn::World::Get().quitRequested()) zn::World::Get().Step(dt, realDt);
//   return StartupFailed() ? 1 : 0;
#pragma once

#include <string>

struct SDL_Renderer;

struct StartOptions {
  std::string lang;        // "en", "cn", ... ; empty: the stored choice, else the device language
  bool christmas = false;  // start in the Christmas mode
  int level = 0;           // level to show first; 0 = the saved one
  int loadingFrames = 60;  // frames the loading bar takes
  // The settings file below the resource root.
  std::string settingsPath = "Config/AppSetting";
  // The open window's renderer (none when headless): the graphics device facts are read from it.
  SDL_Renderer* renderer = nullptr;
};

// Loads the settings (in debug builds the start-up then opens the debug overlay), reads the graphics
// facts from the renderer when there is one, then creates (in this order) MyAppStart, GlobaManager, ControllerManager, the
// PopUpManager object, the MusicManager from "Main/MusicManager" and the loading screen from
// "Launch/Launch". On bad input (settings, text table, question files, unknown --lang) it reports
// one error naming the file and the problem, asks the world to quit and StartupFailed() turns true.
void BuildStartScene(const StartOptions& options);

bool StartupFailed();
const std::string& StartupError();
// Records a start-up failure: logs it once and asks the world to quit.
void FailStartup(const std::string& message);
// Forgets a recorded failure (tests).
void ResetStartup();
