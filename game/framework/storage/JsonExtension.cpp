/*
 * Looks up a member of a JSON object and converts it to the wanted type, falling back to the
 * caller's default instead of throwing. Number getters go through the member's text, so 5 and "5"
 * read alike, and the whole trimmed text must parse. The integer getter builds on the float one,
 * while the 64-bit getter parses integers directly and keeps every digit.
 */
#include "game/framework/storage/JsonExtension.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/CharConv.h"

namespace {
// A null pointer and a value that is not an object both count as "no such member", so getters can
// be chained on the result of GetJObject without checks.
const nlohmann::json* Member(const nlohmann::json* obj, const std::string& key) {
  if (!obj || !obj->is_object()) return nullptr;
  auto it = obj->find(key);
  return it == obj->end() ? nullptr : &*it;
}

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
}  // namespace

std::string JsonExtension::TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

std::string JsonExtension::GetString(const Json* obj, const std::string& sKey, const std::string& defValue) {
  const Json* m = Member(obj, sKey);
  return m ? TextOf(*m) : defValue;
}

float JsonExtension::GetFloat(const Json* obj, const std::string& sKey, float defValue) {
  const Json* m = Member(obj, sKey);
  if (!m) return defValue;
  std::string text = Trimmed(TextOf(*m));
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check refuses trailing characters: "1.5x" stops at the x and gives the default, as do
  // "true" and the empty text of a JSON null.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return defValue;
  return v;
}

int JsonExtension::GetInt(const Json* obj, const std::string& sKey, int defValue) {
  float f = GetFloat(obj, sKey, float(defValue));
  // Out-of-range values saturate instead of being undefined.
  if (std::isnan(f)) return defValue;
  // As a float the int maximum rounds up to 2147483648, so >= also catches the first value that
  // int() could not hold. Values in between lose their fraction: 3.9 gives 3.
  if (f >= float(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (f <= float(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(f);
}

int64_t JsonExtension::GetLong(const Json* obj, const std::string& sKey, int64_t defValue) {
  const Json* m = Member(obj, sKey);
  if (!m) return defValue;
  std::string text = Trimmed(TextOf(*m));
  int64_t v = 0;
  const char* b = text.data();
  // from_chars does not accept a leading plus, so it is stepped over. A fraction is refused here:
  // 3.0 has the text "3.0" and gives the default.
  if (!text.empty() && text[0] == '+') ++b;
  auto [end, ec] = std::from_chars(b, text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return defValue;
  return v;
}

bool JsonExtension::GetBool(const Json* obj, const std::string& sKey, bool defValue) {
  const Json* m = Member(obj, sKey);
  if (!m) return defValue;
  if (m->is_boolean()) return m->get<bool>();
  // Any number other than zero is true, but a string must spell true or false in any letter case;
  // "1" gives the default.
  if (m->is_number()) return m->get<double>() != 0;
  if (m->is_string()) {
    std::string s = Trimmed(m->get<std::string>());
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true") return true;
    if (s == "false") return false;
  }
  return defValue;
}

// The result points into obj's own tree, so it is valid only while that tree lives and the member
// stays in place.
const JsonExtension::Json* JsonExtension::GetJObject(const Json* obj, const std::string& sKey) {
  const Json* m = Member(obj, sKey);
  return m && m->is_object() ? m : nullptr;
}

const JsonExtension::Json* JsonExtension::GetJArray(const Json* obj, const std::string& sKey) {
  const Json* m = Member(obj, sKey);
  return m && m->is_array() ? m : nullptr;
}

std::string JsonExtension::GetArrayString(const Json* obj, const std::string& sKey, const std::string& defValue) {
  const Json* a = GetJArray(obj, sKey);
  return a ? a->dump() : defValue;
}
