// String helpers and the composite formatter ("{0}", "{0:F0}", "{1:D2}", "{0:00}") used by logs and texts.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/framework/time/DateTime.h"

// One argument of a composite format. (Plain members rather than a variant: GCC's sanitizer build
// reports false uninitialised reads through a variant holding a string.)
class FormatArg {
 public:
  enum class Kind : uint8_t { Signed, Unsigned, Double, Float, Bool, Text };
  FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}
  FormatArg(float v) : kind_(Kind::Float), f_(v) {}
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  FormatArg(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}
  FormatArg(std::string v) : kind_(Kind::Text), s_(std::move(v)) {}
  FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T v) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      i_ = int64_t(v);
    } else {
      kind_ = Kind::Unsigned;
      u_ = uint64_t(v);
    }
  }
  template <class T>
    requires std::is_enum_v<T>
  FormatArg(T v) : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}

  Kind kind() const { return kind_; }
  // Text for one format item; nullopt when the format string is not understood.
  std::optional<std::string> ToString(std::string_view pattern) const;

 private:
  Kind kind_ = Kind::Text;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double d_ = 0;
  float f_ = 0;
  bool b_ = false;
  std::string s_;
};

using FormatArgs = std::vector<FormatArg>;

class StringExtension {
 public:
  // Composite formatting. Returns nullopt on a malformed format or an index past the arguments.
  static std::optional<std::string> TryFormat(std::string_view format, const FormatArgs& args);
  // `self` formatted with `args`; `self` unchanged when it is empty, there are no args or formatting fails.
  static std::string Format(const std::string& self, const FormatArgs& args);
  template <class... A>
  static std::string Format(const std::string& self, const A&... a) {
    return Format(self, FormatArgs{FormatArg(a)...});
  }

  static std::string UppercaseFirst(const std::string& s);
  static std::string LowercaseFirst(const std::string& s);
  static std::string AddPrefix(const std::string& self, const std::string& prefix) { return prefix + self; }
  static std::string AddSuffix(const std::string& self, const std::string& suffix) { return self + suffix; }
  // With an object: its printed text (operator<<); `self` unchanged when the object is absent.
  template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) && requires(std::ostream& o, const T& t) { o << t; }
  static std::string AddPrefix(const std::string& self, const T* prefix) {
    return prefix ? TextOf(*prefix) + self : self;
  }
  template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) && requires(std::ostream& o, const T& t) { o << t; }
  static std::string AddSuffix(const std::string& self, const T* suffix) {
    return suffix ? self + TextOf(*suffix) : self;
  }
  // `self` with the addition, to go on building (std::string is the text builder).
  static std::string Append(std::string self, std::string_view appendStr) { return self.append(appendStr); }
  // `self` with `appendFormat` formatted by the arguments ("{0}" items, as Format).
  template <class... A>
  static std::string AppendFormat(std::string self, const std::string& appendFormat, const A&... args) {
    return self.append(Format(appendFormat, args...));
  }
  // Texts: Any holds for a present, non-empty text; a null pointer is absent.
  static bool Any(std::string_view s) { return !s.empty(); }
  static bool Any(const std::string* s) { return s && !s->empty(); }
  static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
  static bool IsNullOrEmpty(const std::string* s) { return !Any(s); }
  static bool IsNotNullAndEmpty(std::string_view s) { return Any(s); }
  static bool IsNotNullAndEmpty(const std::string* s) { return Any(s); }
  static bool IsEmptyOrNull(std::string_view s) { return s.empty(); }
  static bool IsEmptyOrNull(const std::string* s) { return !Any(s); }
  static bool IsNotEmptyAndNull(std::string_view s) { return Any(s); }
  static bool IsNotEmptyAndNull(const std::string* s) { return Any(s); }
  static std::string Join(const std::string& self, const std::string& target, const std::string& split = {}) {
    return self + split + target;
  }
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  static bool StartsWithIgnoreCase(std::string_view self, std::string_view prefix);
  static bool EndsWithIgnoreCase(std::string_view self, std::string_view suffix);
  // Replaces the lower-case and the upper-case form of oldValue.
  static std::string ReplaceIgnoreCase(const std::string& self, const std::string& oldValue,
                                       const std::string& newValue);
  static int ToInt(const std::string& self, int defaultValue = 0);
  static float ToFloat(const std::string& self, float defaultValue = 0);
  // Date and time texts as written by people and by this program ("yyyy-MM-dd HH:mm:ss",
  // "yyyy/MM/dd HH:mm:ss", with 'T', without seconds or time, ISO with a zone); else the default.
  static DateTime ToDateTime(const std::string& self, const DateTime& defaultValue = DateTime::MinValue());
  // Parses exactly with the format.
  static bool IsDateTime(const std::string& self, const std::string& dateFormat);
  static std::string Reverse(const std::string& self);
  static bool Match(const std::string& self, const std::string& pattern);
  static std::string RemoveString(std::string self, const std::vector<std::string>& targets);
  // First / last `length` characters (code points); empty for an empty text or a negative length.
  static std::string Cut(const std::string& self, int length);
  static std::string CutLast(const std::string& self, int length);
  // Contains a character in U+4E00..U+9FA5.
  static bool HasChinese(const std::string& self);
  static std::vector<std::string> Split(const std::string& self, char separator, bool removeEmpty = false);
  // Split at any of the separator characters.
  static std::vector<std::string> Split(const std::string& self, std::string_view separators, bool removeEmpty);

  // Exact conversions of one text (surrounding spaces allowed for numbers; "true"/"false" any case).
  static bool TryParse(const std::string& text, int& out);
  static bool TryParse(const std::string& text, long long& out);
  static bool TryParse(const std::string& text, float& out);
  static bool TryParse(const std::string& text, double& out);
  static bool TryParse(const std::string& text, bool& out);
  static bool TryParse(const std::string& text, std::string& out) { out = text; return true; }

  enum class SplitOptions { None, RemoveEmptyEntries };
  // Split at any separator character and convert each part to T. All or nothing: a part that does
  // not convert warns and gives an empty list.
  template <class T>
  static std::vector<T> SplitTo(const std::string& self, SplitOptions options, std::string_view separator = ",") {
    std::vector<T> out;
    for (auto& part : Split(self, separator, options == SplitOptions::RemoveEmptyEntries)) {
      T value{};
      if (!TryParse(part, value)) {
        WarnNotConvertible(part);
        return {};
      }
      out.push_back(std::move(value));
    }
    return out;
  }
  template <class T>
  static std::vector<T> SplitTo(const std::string& self, std::string_view separator = ",") {
    return SplitTo<T>(self, SplitOptions::None, separator);
  }
  static std::string ToLower(std::string s);
  static void ReplaceAll(std::string& s, std::string_view from, std::string_view to);

 private:
  static void WarnNotConvertible(const std::string& part);
  template <class T>
  static std::string TextOf(const T& t) {
    std::ostringstream o;
    o << t;
    return o.str();
  }
};
