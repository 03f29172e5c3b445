// Rich-text colour tags and UTF-8 in any label text.
#include "engine/render/TextLayout.h"
#include "fuzz/FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zn::ParseRichText(zn::fuzz::Text(data, size), true);
  zn::ParseRichText(zn::fuzz::Text(data, size), false);
  return 0;
}
