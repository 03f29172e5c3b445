#include "game/play/GameAutomationHost.h"

#include <vector>

#include "game/app/Launch.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/app/BaseCanvas.h"
#include "game/app/ControllerManager.h"
#include "game/app/Global.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserModel.h"
#include "game/play/ContentController.h"
#include "game/play/LevelBasePage.h"
#include "game/ui/PopUpManager.h"

using namespace zn;

void GameAutomationHost::StepFrame() { World::Get().Step(1.0f / 60, 1.0 / 60); }

bool GameAutomationHost::WaitForGameScreen(std::string& error) {
  for (int i = 0; i < kStartFrames; ++i) {
    // Ready once the game screen has started and the loading screen no longer covers it.
    if (ContentController::Instance && ContentController::Instance->initialised() &&
        !Launch::Showing())
      return true;
    if (World::Get().quitRequested()) break;
    StepFrame();
  }
  error = "the game screen did not start";
  return false;
}

// A script's `level N` plays on a clear game screen: whatever start-up opened over it (the daily
// board, a popup) is closed first, as a player would close it.
void GameAutomationHost::ClearScreensAbove() {
  std::vector<BaseCanvas*> open;
  World::Get().ForEachRoot([&](GameObject* root) {
    for (BaseCanvas* c : root->GetComponentsInChildren<BaseCanvas>())
      if (!dynamic_cast<ContentController*>(c)) open.push_back(c);
  });
  if (open.empty()) return;
  for (BaseCanvas* c : open) c->Hide();
  for (int i = 0; i < 20; ++i) StepFrame();  // the close animations (0.25 s)
}

bool GameAutomationHost::ShowLevel(int n, bool christmas, std::string& error) {
  if (!WaitForGameScreen(error)) return false;
  ClearScreensAbove();
  const ConfigModel* config = ConfigManager::Current();
  Global::christmas = christmas;
  int count = config ? config->GetQuestionCount() : 0;
  if (n < 1 || n > count) {
    error = "no level " + std::to_string(n) + (christmas ? " in the Christmas mode" : "") + " (1.." +
            std::to_string(count) + ")";
    return false;
  }
  ContentController* screen = ContentController::Instance.get();
  screen->levelIndex = n;
  screen->ShowLevel();
  // Scripts show levels between frames: the level it replaces goes now, as it would at the end of the
  // frame a player's tap replaced it in, so the two never meet in the next physics step.
  World::Get().FlushDestroyed();
  if (!screen->currentLevelPage) {
    error = "level " + std::to_string(n) + " could not be made";
    return false;
  }
  return true;
}

GameObject* GameAutomationHost::LevelRoot() {
  LevelBasePage* l = LevelComponent() ? LevelBasePage::Instance.get() : nullptr;
  return l ? l->gameObject() : nullptr;
}

Component* GameAutomationHost::LevelComponent() {
  ContentController* screen = ContentController::Instance.get();
  return screen ? screen->currentLevelPage.get() : nullptr;
}

Component* GameAutomationHost::FindScreenOrPopup(const std::string& className) {
  if (className == "ContentController") return ContentController::Instance.get();
  if (PopUpManager* pm = PopUpManager::Instance.get()) {
    if (BasePopUp* p = pm->Find(className)) return p;
  }
  // Any other screen or popup by its class (screens made by the registry, popups of other parts).
  Component* found = nullptr;
  World::Get().ForEachRoot([&](GameObject* root) {
    if (found) return;
    for (BaseCanvas* c : root->GetComponentsInChildren<BaseCanvas>(true))
      if (c->Type().name == className) {
        found = c;
        return;
      }
  });
  return found;
}

bool GameAutomationHost::LevelWon() {
  auto* l = static_cast<LevelBasePage*>(LevelComponent());
  return l && l->isLevelComplete;
}

int GameAutomationHost::LevelErrors() {
  auto* l = static_cast<LevelBasePage*>(LevelComponent());
  return l ? l->errorCount() : 0;
}

int GameAutomationHost::CurrentLevelNumber() {
  return ContentController::Instance ? ContentController::Instance->levelIndex : 0;
}

int GameAutomationHost::Tips() { return UserModel::Get()->keyCount; }

bool GameAutomationHost::PopupOpen(const std::string& name) {
  PopUpManager* pm = PopUpManager::Instance.get();
  if (pm && pm->Find(name)) return pm->IsOpen(name);
  Component* c = FindScreenOrPopup(name);
  return c && c->gameObject()->activeInHierarchy();
}

bool GameAutomationHost::Screenshot(const std::string& path, std::string& error) {
  Camera* cam = Camera::main();
  if (!RenderToPNG(path, cam->pixelWidth(), cam->pixelHeight())) {
    error = "cannot write the screenshot " + path;
    return false;
  }
  return true;
}
