/*
 * Checks UTF-8 conversion on bad input as well as good. In the decoding cases each byte of a
 * malformed sequence becomes one U+FFFD, unless BadUtf8::Skip drops it.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

using namespace zn;

namespace {

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
  const struct {
    const char* what;
    std::string bytes;
    std::u32string decoded;
  } cases[] = {
      {"plain and four-byte", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x94", U"a\u00E9\u20AC\U0001F414"},
      {"stray continuation", "\x80z", U"\uFFFDz"},
      {"cut at the end", "\xE2\x82", U"\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong four-byte", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"largest scalar", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
  }
  // Both bad bytes vanish and decoding carries on at the o.
  EXPECT_EQ(DecodeUtf8("\xC0\xAFok", BadUtf8::Skip), U"ok");
}

TEST(Utf8, EncodingWritesOnlyScalars) {
  EXPECT_EQ(EncodeUtf8(U"\u00E9\U0001F414"), "\xC3\xA9\xF0\x9F\x90\x94");
  std::u32string bad;
  // Appended as numbers, because a literal can't name a surrogate or a value above U+10FFFF. Each
  // is written as U+FFFD, bytes EF BF BD.
  bad += char32_t(0xD800);
  bad += char32_t(0x110000);
  EXPECT_EQ(EncodeUtf8(bad), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
