// The UTF-8 codec: decoding any bytes gives scalars only, and encoding them decodes back unchanged.
#include <cstdlib>

#include "engine/core/Utf8.h"
#include "fuzz/FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u32string points = zn::DecodeUtf8(zn::fuzz::Text(data, size));
  for (char32_t c : points)
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) std::abort();
  if (zn::DecodeUtf8(zn::EncodeUtf8(points)) != points) std::abort();
  return 0;
}
