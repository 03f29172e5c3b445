// Where a line may break and where words end, from ICU's break iterators: Unicode line breaking with
// the strict Chinese and Japanese rules (no line starting with small kana, a long vowel mark or closing
// punctuation), a number kept with the counter after it ("2 个", "2個"), and dictionary word
// boundaries, so that a short label can wrap between words even in scripts without spaces.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zn {

struct BreakChances {
  // Indexed by code point, size text.size() + 1: a chance before that code point (the end always is).
  std::vector<uint8_t> line, word;
};

// lang is one of the game's codes ("en", "cn", "pt", "es", "de", "ja"); anything else gets the plain
// Unicode rules (what the conformance data describes).
BreakChances FindBreaks(std::u32string_view text, std::string_view lang);

}  // namespace zn
