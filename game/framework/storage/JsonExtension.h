// Tolerant getters on a parsed JSON object: each returns its default when the object is absent
// (null) or has no such member.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

class JsonExtension {
 public:
  using Json = nlohmann::json;
  static std::string GetString(const Json* obj, const std::string& sKey, const std::string& defValue = {});
  static float GetFloat(const Json* obj, const std::string& sKey, float defValue = 0);
  static int GetInt(const Json* obj, const std::string& sKey, int defValue = 0);
  static int64_t GetLong(const Json* obj, const std::string& sKey, int64_t defValue = 0);
  static bool GetBool(const Json* obj, const std::string& sKey, bool defValue = false);
  static const Json* GetJObject(const Json* obj, const std::string& sKey);
  static const Json* GetJArray(const Json* obj, const std::string& sKey);
  // The JSON text of the member array.
  static std::string GetArrayString(const Json* obj, const std::string& sKey, const std::string& defValue = {});
  // The member's text: a string as it is, anything else as JSON text.
  static std::string TextOf(const Json& value);
};
