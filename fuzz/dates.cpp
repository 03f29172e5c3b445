// Dates from the time server and stored texts, in any form.
#include "fuzz/FuzzCommon.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/TimeUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zn::fuzz::Quiet();
  const std::string text(zn::fuzz::Text(data, size));
  TimeUtil::GMT2Local(text);
  DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss");
  // The first line as a format, the rest as the text it reads.
  if (auto nl = text.find('\n'); nl != std::string::npos) DateTime::ParseExact(text.substr(nl + 1), text.substr(0, nl));
  return 0;
}
