/*
 * Converts between UTF-8 and code points one character at a time. Whole-string decoding and
 * encoding are loops over the single-character functions, so the rules for bad input live there.
 */
#include "engine/core/Utf8.h"

namespace zn {

// Needs i < s.size(), since the lead byte is read unchecked.
bool DecodeUtf8At(std::string_view s, size_t& i, char32_t& out) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
  // invalid lead.
  int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  bool ok = n != 0 && i + n <= s.size();
  char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; ok && k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) ok = false;
    cp = (cp << 6) | (d & 0x3F);
  }
  // Smallest value allowed for each length. C0 80 decodes to 0 with length 2, below 0x80, and is
  // refused as overlong.
  static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (ok && (cp < kShortest[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
  if (!ok) {
    out = U'\uFFFD';
    ++i;
    return false;
  }
  out = cp;
  i += size_t(n);
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = U'\uFFFD';
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) AppendUtf8(out, c);
  return out;
}

std::u32string DecodeUtf8(std::string_view s, BadUtf8 bad) {
  std::u32string out;
  out.reserve(s.size());
  // No increment here: DecodeUtf8At moves i by at least one byte even on bad input, so the loop
  // ends.
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    if (DecodeUtf8At(s, i, cp) || bad == BadUtf8::Replace) out += cp;
  }
  return out;
}

}  // namespace zn
