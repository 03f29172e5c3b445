/*
 * Fills numbered or automatic placeholders in localised patterns and picks singular or plural
 * forms. Apply and ArgumentCount share one walk over the pattern, so both judge its syntax alike.
 * Format and Count fetch the pattern from Localization and fall back to the bare arguments when it
 * is malformed.
 */
#include "game/data/TextFormat.h"

#include "engine/core/Log.h"
#include "game/data/Localization.h"

namespace {

// Walks a pattern; `out` null only counts. Returns false when the pattern is malformed.
bool Walk(std::string_view p, const std::vector<std::string>* args, std::string* out, int& used) {
  size_t next = 0;
  bool automatic = false, manual = false;
  used = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    // "}}" writes one brace; a single one outside a placeholder makes the pattern malformed.
    if (c == '}') {
      if (i + 1 < p.size() && p[i + 1] == '}') {
        if (out) *out += '}';
        ++i;
        continue;
      }
      return false;
    }
    if (c != '{') {
      if (out) *out += c;
      continue;
    }
    if (i + 1 < p.size() && p[i + 1] == '{') {
      if (out) *out += '{';
      ++i;
      continue;
    }
    size_t close = p.find('}', i + 1);
    if (close == std::string_view::npos) return false;
    std::string_view inside = p.substr(i + 1, close - i - 1);
    size_t index;
    if (inside.empty()) {
      automatic = true;
      // "{} of {}" takes arguments 0 and 1.
      index = next++;
    } else {
      manual = true;
      index = 0;
      for (char d : inside) {
        // Testing the index before adding a digit caps it at 999, so a long run of digits can't
        // overflow.
        if (d < '0' || d > '9' || index > 99) return false;
        index = index * 10 + size_t(d - '0');
      }
    }
    if (automatic && manual) return false;  // std::format refuses mixing the two
    // Text may already have been written to out by now; Apply discards it on failure.
    if (args && index >= args->size()) return false;
    if (out && args) *out += (*args)[index];
    // Records the highest index plus one, not the number of placeholders: "{2}" gives 3 and
    // "{0}{0}" gives 1.
    if (int(index) + 1 > used) used = int(index) + 1;
    i = close;
  }
  return true;
}

}  // namespace

// Arguments the pattern doesn't mention are ignored; one it lacks makes the result empty.
std::optional<std::string> TextFormat::Apply(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  int used = 0;
  if (!Walk(pattern, &args, &out, used)) return std::nullopt;
  return out;
}

std::optional<int> TextFormat::ArgumentCount(std::string_view pattern) {
  int used = 0;
  // Without arguments there is no upper check on the indexes, only on the syntax.
  if (!Walk(pattern, nullptr, nullptr, used)) return std::nullopt;
  return used;
}

int TextFormat::PluralIndex(long long n, std::string_view language) {
  // Chinese and Japanese count without a plural; the others use the singular for exactly one
  // (Brazilian Portuguese included: "0 dicas").
  if (language == "cn" || language == "ja") return 0;
  return n == 1 ? 0 : 1;
}

// From "hint|hints" in English, 1 picks "hint" and 5 picks "hints". If there is no bar, the single
// form serves every number. The result is a view into forms and must not outlive it.
std::string_view TextFormat::PluralForm(std::string_view forms, long long n, std::string_view language) {
  int want = PluralIndex(n, language);
  size_t start = 0;
  for (int i = 0; i < want; ++i) {
    size_t bar = forms.find('|', start);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  size_t end = forms.find('|', start);
  return forms.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string TextFormat::Format(const std::string& key, const std::vector<std::string>& args) {
  std::string pattern = Localization::GetText(key);
  if (auto s = Apply(pattern, args)) return *s;
  // The resource check refuses such a pattern; a player still sees the numbers.
  zn::Debug::LogWarning("TextFormat: bad pattern for ", key, ": ", pattern);
  std::string joined;
  // Arguments "3" and "10" come out as "3 10".
  for (const auto& a : args) joined += (joined.empty() ? "" : " ") + a;
  return joined;
}

std::string TextFormat::Count(const std::string& key, long long n) {
  // Must stay a named string, because form points into it.
  std::string forms = Localization::GetText(key);
  std::string_view form = PluralForm(forms, n, Localization::CurrentLanguage());
  if (auto s = Apply(form, {std::to_string(n)})) return *s;
  zn::Debug::LogWarning("TextFormat: bad pattern for ", key, ": ", forms);
  return std::to_string(n);
}
