/*
 * Forwards requests from the menu and level selects to the game screen, the popup manager and the
 * adverts. The targets are looked up at the moment of the call, so a missing one gives false or no
 * action and callers need no checks of their own.
 */
#include "game/play/LevelSelectLinks.h"

#include "engine/core/GameObject.h"
#include "game/ads/ADManager.h"
#include "game/engagement/LimitedTimePopUp.h"
#include "game/play/ContentController.h"
#include "game/play/LevelBasePage.h"
#include "game/ui/PopUpManager.h"
#include "platform/ads/AdMediation.h"

bool LevelSelectLinks::PlayLevel(int levelIndex) {
  ContentController* game = ContentController::Instance.get();
  if (!game) return false;
  // ShowLevel takes no argument, so the index has to be stored on the game screen first.
  game->levelIndex = levelIndex;
  game->ShowLevel();
  return true;
}

bool LevelSelectLinks::ShowAllFinish() {
  PopUpManager* manager = PopUpManager::Instance.get();
  if (!manager) return false;
  manager->ShowAllFinish();
  return true;
}

// True means the popup is really open afterwards, not just that it was asked for. Without a
// manager closeAction is dropped without being called.
bool LevelSelectLinks::ShowScore(bool feedback, std::function<void()> closeAction) {
  PopUpManager* manager = PopUpManager::Instance.get();
  if (!manager) return false;
  manager->ShowScore(feedback, std::move(closeAction));
  return manager->IsOpen("ScorePopUp");
}

bool LevelSelectLinks::ShowLimitedTime(int seconds) {
  PopUpManager* manager = PopUpManager::Instance.get();
  zn::GameObject* popup = manager ? manager->GetObj(LimitedTimePopUp::kName) : nullptr;
  auto* limited = popup ? popup->GetComponent<LimitedTimePopUp>() : nullptr;
  if (!limited) return false;
  limited->SetLimitedTime(seconds);
  return true;
}

// Does nothing when there is no current level, so a banner closed earlier then stays closed.
void LevelSelectLinks::RefreshBanner() {
  if (LevelBasePage* page = LevelBasePage::Instance.get()) page->RefreshBanner();
}

void LevelSelectLinks::CloseBanner() { ADManager::CloseAD(GameAdID::Banner); }
