/*
 * Translates between language codes and LanguageType, and reads the device language from the
 * locale environment variables.
 */
#include <cctype>
#include <cstdlib>

#include "game/data/LanguageType.h"

std::string LanguageName(LanguageType type) {
  switch (type) {
    case LanguageType::en: return "en";
    case LanguageType::cn: return "cn";
    case LanguageType::pt: return "pt";
    case LanguageType::es: return "es";
    case LanguageType::de: return "de";
    case LanguageType::ja: return "ja";
  }
  return std::to_string(static_cast<int>(type));
}

std::optional<LanguageType> LanguageFromName(const std::string& name) {
  // 5 is ja, the last member; a new language needs this bound raised as well as a case in
  // LanguageName.
  for (int i = 0; i <= 5; ++i)
    if (LanguageName(LanguageType(i)) == name) return LanguageType(i);
  return std::nullopt;
}

LanguageType LanguageUtil::FromSystemLanguage(const std::string& locale) {
  std::string code;
  // Takes only the leading letters, in lower case: "pt-BR" stops at the hyphen and gives "pt".
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += char(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "de") return LanguageType::de;
  if (code == "ja") return LanguageType::ja;
  if (code == "pt") return LanguageType::pt;
  if (code == "es") return LanguageType::es;
  return LanguageType::en;
}

LanguageType LanguageUtil::LocalLanguage() {
  // The first variable that is set and not empty decides, even if it maps to English.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return FromSystemLanguage(v);
  }
  return LanguageType::en;
}
