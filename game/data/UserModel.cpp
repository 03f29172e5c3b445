#include "game/data/UserModel.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/app/Global.h"
#include "game/framework/log/UtilsLog.h"

// The record cannot be read: the game starts afresh, but the text is kept under its own key (and
// reported even in release builds) so that nothing the player had is lost without trace.
void UserModel::KeepDamaged(const std::string& text) {
  zn::Prefs::SetString(DAMAGED_KEY, text);
  zn::Prefs::Save();
  zn::Debug::LogError("UserModel: the stored progress is not a JSON object; starting afresh. The text is kept "
                      "under \"", DAMAGED_KEY, "\"");
}

UserModel* UserModel::Get() {
  if (!_Instance) {
    std::string text = zn::Prefs::GetString(KEY, "");
    if (!text.empty()) {
      if (auto m = FromJson(text)) _Instance = std::make_unique<UserModel>(*m);
      else KeepDamaged(text);
    }
    if (!_Instance) _Instance = std::make_unique<UserModel>();
  }
  return _Instance.get();
}

void UserModel::Save(UserModel* userModel) {
  if (!userModel) return;
  std::string text = userModel->ToJson();
  UtilsLog::Log("UserModel:" + text);
  zn::Prefs::SetString(KEY, text);
}

void UserModel::SaveLevel(int level) {
  UserModel* m = Get();
  m->levelId = level;
  if (Global::christmas) {
    if (m->christmasMaxId < level) m->christmasMaxId = level;
  } else if (m->levelMaxId < level) {
    m->levelMaxId = level;
  }
  Save(m);
}
