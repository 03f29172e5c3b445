// Interface texts from the comma-separated table "Config/TextConfig": a key column and one column per
// language. GetText answers in the current language, falling back to English.
#pragma once

#include <map>
#include <string>
#include <vector>

class Localization {
 public:
  static constexpr const char* DEFAULT_LANGUAGE = "en";

  // Parses the table, then SetLanguage(language). A malformed table is logged and thrown.
  static void Init(const std::string& textConfig, const std::string& language);
  // The current language becomes `language` if the table has it, otherwise "en".
  static void SetLanguage(const std::string& language);
  static std::string GetText(const std::string& key, const std::string& language = {},
                             const std::string& defaultValue = {});
  static const std::string& CurrentLanguage() { return _localLanguage; }
  static bool Loaded() { return !_languages.empty(); }
  // Drops the table (tests).
  static void Clear();

  // The cells of one table line, after the cell grammar (exposed for tests).
  static std::vector<std::string> SplitCells(const std::string& line);

 private:
  static void Parse(const std::string& text);
  static inline std::map<std::string, int> _languages;
  static inline std::map<std::string, std::vector<std::string>> _localizationText;
  static inline std::string _localLanguage;
};
