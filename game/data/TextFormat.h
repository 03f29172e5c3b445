// Texts with numbers in them, written per language rather than glued together: each language's
// pattern comes from the text table and puts the number where that language wants it ("Day {}",
// "第{}天", "{}日目"; no space before a Chinese or Japanese counter).
//
// Patterns use C++'s format syntax (std::format): "{}" is the next argument, "{0}" the first, "{{" and
// "}}" are braces; format specs are not used. A word with a plural gives its forms separated by "|",
// singular first ("{} hint|{} hints"); Chinese and Japanese give one form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextFormat {
 public:
  // The pattern with its arguments in place; nullopt for a malformed pattern or a missing argument.
  static std::optional<std::string> Apply(std::string_view pattern, const std::vector<std::string>& args);
  // How many arguments a well-formed pattern uses (highest index + 1); nullopt when malformed.
  static std::optional<int> ArgumentCount(std::string_view pattern);

  // 0 for the singular form, 1 for the plural, by each language's rule for whole numbers.
  static int PluralIndex(long long n, std::string_view language);
  // The form of "one|other" for n (the last form when there are fewer).
  static std::string_view PluralForm(std::string_view forms, long long n, std::string_view language);

  // The text table's pattern `key` in the current language with `args`.
  static std::string Format(const std::string& key, const std::vector<std::string>& args);
  // The text table's counted word `key` for n in the current language: "1 hint", "2 hints", "2个提示".
  static std::string Count(const std::string& key, long long n);
};
