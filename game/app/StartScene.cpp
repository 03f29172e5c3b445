/*
 * Builds the start scene from StartOptions and keeps the record of a failed start. BuildStartScene
 * first loads the settings, since the debug flag and the later objects depend on them, then
 * applies the language override, and only then creates the managers, the music and the loading
 * screen. Each bad input ends the build early through FailStartup, which stores the message, logs
 * it and asks the world to quit; the caller learns of it from StartupFailed.
 */
#include "game/app/StartScene.h"

#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/app/AppSetting.h"
#include "game/app/ControllerManager.h"
#include "game/app/Global.h"
#include "game/app/GlobaManager.h"
#include "game/app/GraphicsInfo.h"
#include "game/app/Launch.h"
#include "game/app/MyAppStart.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "game/services/DebugCanvas.h"
#include "game/ui/UtilsHud.h"

namespace {
// Empty means that no failure is recorded.
std::string gStartupError;

// Scene object with the named component when that class is registered (its part may not be built).
zn::GameObject* CreateWithComponent(const std::string& typeName) {
  zn::GameObject* go = zn::GameObject::Create(typeName, nullptr, false);
  // An unregistered class leaves a bare object that carries just the name.
  if (const zn::TypeInfo* t = zn::TypeRegistry::Get().Find(typeName); t && t->create) go->AddComponent(*t);
  return go;
}
}  // namespace

bool StartupFailed() { return !gStartupError.empty(); }
const std::string& StartupError() { return gStartupError; }
void ResetStartup() { gStartupError.clear(); }

void FailStartup(const std::string& message) {
  // The first message wins, so follow-on errors neither hide the cause nor log a second time.
  if (!gStartupError.empty()) return;
  gStartupError = message;
  zn::Debug::LogError("start-up stopped: ", message);
  zn::World::Get().Quit();
}

void BuildStartScene(const StartOptions& options) {
  ResetStartup();
  zn::InstallEngine();  // asset loaders and frame hooks (idempotent)
  const std::string settingsFile = zn::Resources::FindFile(options.settingsPath, {".json"});
  if (settingsFile.empty()) return FailStartup(options.settingsPath + ": the settings file is missing");
  if (!AppSetting::LoadFile(settingsFile)) return FailStartup(options.settingsPath + ": not a JSON object");
  // Set before MyAppStart is created, because its Start reads this hook.
  if (AppSetting::debug) MyAppStart::openDebugOverlay = [] { DebugCanvas::ShowDebug(); };
  if (options.renderer) FillGraphicsDeviceInfo(options.renderer);

  // Clears the choice of an earlier build, so an empty lang falls back to the normal selection.
  ConfigManager::languageOverride.reset();
  if (!options.lang.empty()) {
    auto lang = LanguageFromName(options.lang);
    if (!lang) return FailStartup("unknown language \"" + options.lang + "\" (en, cn, pt, es, de, ja)");
    ConfigManager::languageOverride = lang;
  }

  // While progress cannot be saved the player is told every few seconds; the store keeps retrying.
  zn::Prefs::SetSaveFailedHandler([](const std::string&) {
    // Kept between calls to limit the message: the next one may appear 2 seconds after the
    // previous one's kShowSeconds have run out.
    static double next = 0;
    if (zn::Time::realtimeSinceStartup < next) return;
    next = zn::Time::realtimeSinceStartup + HudMsg::kShowSeconds + 2;
    HudMsg::ShowMsg(Localization::GetText("msg_save_failed"));
  });

  zn::GameObject::Create("MyAppStart", nullptr, false)->AddComponent<MyAppStart>();
  zn::GameObject::Create("GlobaManager", nullptr, false)->AddComponent<GlobaManager>();
  zn::GameObject::Create("ControllerManager", nullptr, false)->AddComponent<ControllerManager>();
  // The popup manager belongs to the popup part; its object exists either way.
  CreateWithComponent("PopUpManager");
  if (!zn::Instantiate(zn::Resources::LoadTemplate("Main/MusicManager")))
    return FailStartup("Main/MusicManager: the template is missing or malformed");

  Global::christmas = options.christmas;
  // Replaces the model's current level; 0 or a negative number leaves the saved one.
  if (options.level > 0) UserModel::Get()->levelId = options.level;

  auto launch = zn::Resources::LoadTemplate("Launch/Launch");
  if (!launch) return FailStartup("Launch/Launch: the template is missing or malformed");
  zn::GameObject* screen = zn::Instantiate(launch);
  // A count of 0 or less keeps the value that the template gave to _totalCount.
  if (auto* l = screen->GetComponent<Launch>(); l && options.loadingFrames > 0) l->_totalCount = options.loadingFrames;
}
