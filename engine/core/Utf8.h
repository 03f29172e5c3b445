// UTF-8 to code points and back.
#pragma once

#include <string>
#include <string_view>

namespace zn {

// Decodes the code point at s[i] and moves i past it. A malformed sequence (a stray or cut byte, an
// overlong form, a surrogate, a value above U+10FFFF) gives U+FFFD, moves i on by one byte and
// returns false. Every decoder of text in the game goes through this one.
bool DecodeUtf8At(std::string_view s, size_t& i, char32_t& out);

enum class BadUtf8 { Replace, Skip };
// A malformed byte becomes U+FFFD (Replace) or is dropped (Skip).
std::u32string DecodeUtf8(std::string_view s, BadUtf8 bad = BadUtf8::Replace);
std::string EncodeUtf8(std::u32string_view s);
// A value that is no Unicode scalar (a surrogate, above U+10FFFF) is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace zn
