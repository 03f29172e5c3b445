// UTF-8 to code points and back.
#pragma once

#include <string>
#include <string_view>

namespace zn {

enum class BadUtf8 { Replace, Skip };
// A malformed byte becomes U+FFFD (Replace) or is dropped (Skip).
std::u32string DecodeUtf8(std::string_view s, BadUtf8 bad = BadUtf8::Replace);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace zn
