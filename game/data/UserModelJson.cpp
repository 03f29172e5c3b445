/*
 * Turns the player's progress record into JSON text and back, field by field. FromJson resets an
 * unusable field to 0 or false and keeps the rest, refusing only text that is not a JSON object.
 * ResetInstance drops the shared record, so the next Get reads the store again.
 */
#include <nlohmann/json.hpp>

#include <climits>

#include "engine/core/Log.h"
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
  // The final false turns exceptions off: bad text comes back as a discarded value, tested next.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  UserModel m;
  // Counts and level numbers are never negative and fit an int; anything else was not written by us.
  auto readInt = [&](const char* key, int& out) {
    out = 0;
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return;
    double v = it->is_number_integer() ? double(it->is_number_unsigned() ? double(it->get<uint64_t>())
                                                                         : double(it->get<int64_t>()))
                                       : it->get<double>();
    // Checked as a double before narrowing, so 4294967296 is refused instead of wrapping in the
    // int; a fraction such as 2.9 passes and becomes 2.
    if (!(v >= 0 && v <= double(INT_MAX))) {
      zn::Debug::LogWarning("UserModel: ignoring ", key, " = ", it->dump(), " (out of range)");
      return;
    }
    out = int(v);
  };
  auto readBool = [&](const char* key, bool& out) {
    // These fields start true in a new UserModel, so a missing or mistyped key has to be cleared
    // explicitly.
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

// Pointers obtained earlier from Get dangle after this.
void UserModel::ResetInstance() { _Instance.reset(); }
