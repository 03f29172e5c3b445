// The game's settings, texts and question lists loaded as at start-up (English), for tests of
// screens that read them; and forgetting them again.
#pragma once

#include <string>

#include "engine/app/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"

namespace test_game_data {

// resourcesRoot: the tree to read (the game's own by default). The preference store must already
// point at the test's own folder.
inline void Load(const std::string& resourcesRoot = std::string(ZN_SOURCE_DIR) + "/resources") {
  zn::InstallEngine();
  EventCenter::Clear();
  zn::Resources::SetRoot(resourcesRoot);
  zn::Prefs::SetInt(ConfigManager::LanguageKey, int(LanguageType::en));
  ConfigManager::Reset();
  ConfigManager::Init();
  UserModel::ResetInstance();
  Utils::Reset();
  Global::Init();
}

inline void Forget() {
  zn::World::Get().Reset();
  EventCenter::Clear();
  ConfigManager::Reset();
  Localization::Clear();
  UserModel::ResetInstance();
  Utils::Reset();
}

}  // namespace test_game_data
