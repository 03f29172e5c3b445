/*
 * Connects a level to the rest of the game, so that level code calls one LevelServices interface
 * instead of the managers themselves. Most calls forward to a singleton that may not exist, and
 * then do nothing. Get chooses between this implementation and an installed replacement.
 */
#include "game/play/GameLevelServices.h"

#include <exception>

#include "game/ads/ADManager.h"
#include "game/app/MusicManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/QuestionModel.h"
#include "game/data/UserModel.h"
#include "game/engagement/Notifications.h"
#include "game/play/ChristmasInvitation.h"
#include "game/play/ContentController.h"
#include "game/play/LevelAnalytics.h"
#include "game/play/LevelBasePage.h"
#include "game/services/analytics/AnalyticsUtil.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/UtilsHud.h"
#include "platform/ads/AdMediation.h"

using namespace zn;

namespace {
LevelServices* gInstalled = nullptr;
}

// The function-local static is built on the first call and is returned whenever nothing is
// installed, so Install(nullptr) brings the game's own services back. An installed object is held
// by bare pointer and must outlive its use.
LevelServices& LevelServices::Get() {
  static GameLevelServices game;
  return gInstalled ? *gInstalled : game;
}

void LevelServices::Install(LevelServices* services) { gInstalled = services; }

// The index counts from zero: level 1 is record 0. A missing config, a negative index or an
// exception from the lookup gives null, so callers test the pointer. The record is borrowed from
// the config, not copied.
const QuestionModel* GameLevelServices::Record(int index) {
  const ConfigModel* config = ConfigManager::Current();
  if (!config || index < 0) return nullptr;
  try {
    return &config->GetQuestionModel(index);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void GameLevelServices::ShowSuccessMark(LevelBasePage& l, Vec3 p) { UtilsHud::ShowSuccess(l.transform(), p); }
void GameLevelServices::ShowErrorMark(LevelBasePage& l, Vec3 p) { UtilsHud::ShowError(l.transform(), p); }
void GameLevelServices::ShowTapMark(LevelBasePage& l, Vec3 p) { UtilsHud::ShowTap(l.transform(), p); }

void GameLevelServices::PlaySuccessSound() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySuccessMusic();
}
void GameLevelServices::PlayErrorSound() {
  if (MusicManager::Instance) MusicManager::Instance->PlayErrorMusic();
}
void GameLevelServices::StopOneShotSound() {
  if (MusicManager::Instance) MusicManager::Instance->StopTipMusic();
}

// Goes straight to the mediation layer, while the wrong-answer interstitial below passes through
// ADManager.
void GameLevelServices::ShowWinInterstitial() { AdMediation::Get().ShowInterstitial(); }
void GameLevelServices::ShowErrorInterstitial() { ADManager::ShowAD(GameAdID::Interstitial); }
void GameLevelServices::SetBanner(bool show) {
  if (show) ADManager::ShowAD(GameAdID::Banner);
  else ADManager::CloseAD(GameAdID::Banner);
}

void GameLevelServices::RefreshChristButton() {
  if (ContentController::Instance) ContentController::Instance->RefreshChristButton();
}
void GameLevelServices::RegisterNotifications() {
  if (Notifications::Instance) Notifications::Instance->RegisterNoti();
}
void GameLevelServices::ChristmasInvitation(LevelBasePage& level) {
  // Only a level the game screen shows invites (a level opened on its own, as in a level test, does not).
  if (!ContentController::Instance || ContentController::Instance->currentLevelPage.get() != &level) return;
  if (ChristmasInvitationRule::DueToday() && PopUpManager::Instance) PopUpManager::Instance->ShowChrist();
}

void GameLevelServices::ShowFinish(int levelIndex, bool showNative) {
  if (PopUpManager::Instance) PopUpManager::Instance->ShowFinish(levelIndex, showNative);
}
void GameLevelServices::SaveLevel(int level) { UserModel::SaveLevel(level); }

// Sends the level's whole model under the given event name, unlike LevelAnalytics::LogFlag, which
// sends only the level number.
void GameLevelServices::LogLevelEvent(LevelBasePage& level, const std::string& event) {
  AnalyticsUtil::Log(event, level.analytics().model.ToDict());
}
