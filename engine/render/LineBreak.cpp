#include "engine/render/LineBreak.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <map>
#include <memory>
#include <string>

namespace zn {

namespace {

struct IteratorClose {
  void operator()(UBreakIterator* b) const { ubrk_close(b); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorClose>;

std::string LocaleFor(std::string_view lang, bool line) {
  if (lang == "cn") return line ? "zh@lb=strict" : "zh";
  if (lang == "ja") return line ? "ja@lb=strict" : "ja";
  if (lang == "en" || lang == "pt" || lang == "es" || lang == "de") return std::string(lang);
  return "";  // root: the untailored rules
}

// Opening an iterator loads its rules; each kind and locale is opened once per thread.
UBreakIterator* IteratorFor(UBreakIteratorType type, std::string_view lang) {
  thread_local std::map<std::pair<int, std::string>, Iterator> cache;
  auto key = std::make_pair(int(type), std::string(lang));
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  UErrorCode status = U_ZERO_ERROR;
  std::string locale = LocaleFor(lang, type == UBRK_LINE);
  UBreakIterator* b = ubrk_open(type, locale.c_str(), nullptr, 0, &status);
  if (U_FAILURE(status)) b = nullptr;
  return cache.emplace(key, Iterator(b)).first->second.get();
}

void Mark(UBreakIteratorType type, std::string_view lang, const std::u16string& u16,
          const std::vector<size_t>& toCodePoint, std::vector<uint8_t>& out) {
  UBreakIterator* b = IteratorFor(type, lang);
  if (!b) return;
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(b, reinterpret_cast<const UChar*>(u16.data()), int32_t(u16.size()), &status);
  if (U_FAILURE(status)) return;
  for (int32_t p = ubrk_first(b); p != UBRK_DONE; p = ubrk_next(b))
    if (p > 0 && size_t(p) < toCodePoint.size()) out[toCodePoint[p]] = 1;
  ubrk_setText(b, nullptr, 0, &status);  // the iterator must not keep a pointer into u16
}

bool IsDigit(char32_t c) { return u_getIntPropertyValue(UChar32(c), UCHAR_LINE_BREAK) == U_LB_NUMERIC; }
// A counter or measure word: an ideograph or kana right after a number ("2个", "2つ", "3日目").
bool IsCounter(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  UScriptCode s = uscript_getScript(UChar32(c), &status);
  return s == USCRIPT_HAN || s == USCRIPT_HIRAGANA || s == USCRIPT_KATAKANA;
}
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == 0xA0; }

}  // namespace

BreakChances FindBreaks(std::u32string_view text, std::string_view lang) {
  const size_t n = text.size();
  BreakChances out;
  out.line.assign(n + 1, 0);
  out.word.assign(n + 1, 0);
  if (n == 0) return out;
  std::u16string u16;
  u16.reserve(n + 8);
  std::vector<size_t> toCodePoint;  // UTF-16 index -> code point index (a surrogate pair maps twice)
  toCodePoint.reserve(n + 8);
  for (size_t i = 0; i < n; ++i) {
    char32_t c = text[i];
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c >= 0x10000) {
      c -= 0x10000;
      u16 += char16_t(0xD800 + (c >> 10));
      u16 += char16_t(0xDC00 + (c & 0x3FF));
      toCodePoint.push_back(i);
      toCodePoint.push_back(i);
    } else {
      u16 += char16_t(c);
      toCodePoint.push_back(i);
    }
  }
  toCodePoint.push_back(n);
  Mark(UBRK_LINE, lang, u16, toCodePoint, out.line);
  Mark(UBRK_WORD, lang, u16, toCodePoint, out.word);
  out.line[n] = out.word[n] = 1;
  if (lang == "cn" || lang == "ja") {
    // A number and its counter are one unit: "2个", "2 个", "2つ", "3日目".
    for (size_t i = 1; i < n; ++i) {
      if (!out.line[i] || !IsCounter(text[i])) continue;
      size_t k = i;
      while (k > 0 && IsSpace(text[k - 1])) --k;
      if (k > 0 && IsDigit(text[k - 1])) out.line[i] = 0;
    }
  }
  return out;
}

}  // namespace zn
