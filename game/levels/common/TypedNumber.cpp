#include "game/levels/common/TypedNumber.h"

#include <charconv>

namespace levels {

bool ParseTypedInt(const std::string& text, int& out) {
  size_t b = text.find_first_not_of(' ');
  size_t e = text.find_last_not_of(' ');
  if (b == std::string::npos) return false;
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  if (*first == '+') ++first;
  int v = 0;
  auto [end, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || end != last || first == last) return false;
  out = v;
  return true;
}

}  // namespace levels
