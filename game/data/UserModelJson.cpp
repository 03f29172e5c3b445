#include <nlohmann/json.hpp>

#include "game/data/UserModel.h"

std::string UserModel::ToJson() const {
  nlohmann::ordered_json j;
  j["levelId"] = levelId;
  j["keyCount"] = keyCount;
  j["levelMaxId"] = levelMaxId;
  j["christmasMaxId"] = christmasMaxId;
  j["bgSound"] = bgSound;
  j["sound"] = sound;
  j["vibration"] = vibration;
  return j.dump();
}

std::optional<UserModel> UserModel::FromJson(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  UserModel m;
  auto readInt = [&](const char* key, int& out) {
    out = 0;
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) out = it->is_number_integer() ? it->get<int>() : int(it->get<double>());
  };
  auto readBool = [&](const char* key, bool& out) {
    out = false;
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
  };
  readInt("levelId", m.levelId);
  readInt("keyCount", m.keyCount);
  readInt("levelMaxId", m.levelMaxId);
  readInt("christmasMaxId", m.christmasMaxId);
  readBool("bgSound", m.bgSound);
  readBool("sound", m.sound);
  readBool("vibration", m.vibration);
  return m;
}

void UserModel::ResetInstance() { _Instance.reset(); }
