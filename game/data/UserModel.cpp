#include "game/data/UserModel.h"

#include "engine/prefs/Prefs.h"
#include "game/app/Global.h"
#include "game/framework/log/UtilsLog.h"

UserModel* UserModel::Get() {
  if (!_Instance) {
    std::string text = zn::Prefs::GetString(KEY, "");
    if (!text.empty()) {
      if (auto m = FromJson(text)) _Instance = std::make_unique<UserModel>(*m);
      else UtilsLog::LogWarning("UserModel: the stored progress is not valid JSON; starting afresh");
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
