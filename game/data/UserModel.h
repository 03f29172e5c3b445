// The player's persistent progress: one JSON text under "UserModel_KEY" in the preference store.
#pragma once

#include <memory>
#include <optional>
#include <string>

class UserModel {
 public:
  static constexpr const char* KEY = "UserModel_KEY";
  // Where a stored text that could not be read is kept.
  static constexpr const char* DAMAGED_KEY = "UserModel_KEY_damaged";

  int levelId = 0;
  int keyCount = 0;
  int levelMaxId = 0;
  int christmasMaxId = 0;
  bool bgSound = true;
  bool sound = true;
  bool vibration = true;

  // The process-wide record, read from the preference store on the first call.
  static UserModel* Get();
  // Writes the record as JSON under "UserModel_KEY" and logs it.
  static void Save(UserModel* userModel);
  // levelId = level; raises christmasMaxId (Christmas mode) or levelMaxId to it; saves.
  static void SaveLevel(int level);

  // Compact JSON with the seven keys in declared order.
  std::string ToJson() const;
  // Keys matched by name in any order; a missing key leaves its field at 0/false. Empty on
  // text that is not a JSON object (treated as no record).
  static std::optional<UserModel> FromJson(const std::string& text);
  // Forgets the process-wide record (tests; the game reads it once per run).
  static void ResetInstance();

 private:
  static void KeepDamaged(const std::string& text);
  static inline std::unique_ptr<UserModel> _Instance;
};
