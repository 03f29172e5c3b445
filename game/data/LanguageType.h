// The six interface languages; member names are the names used in resource paths and the text table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class LanguageType : uint16_t { en = 0, cn = 1, pt = 2, es = 3, de = 4, ja = 5 };

// "en", "cn", ...; the number as text for a value outside the enumeration.
std::string LanguageName(LanguageType type);
std::optional<LanguageType> LanguageFromName(const std::string& name);

class LanguageUtil {
 public:
  // The device language mapped onto the game's: de, ja, pt, es; everything else (Chinese included) en.
  static LanguageType LocalLanguage();
  // The same mapping from an ISO language code or locale name ("de_DE.UTF-8", "ja", "pt-BR").
  static LanguageType FromSystemLanguage(const std::string& locale);
};
