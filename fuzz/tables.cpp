// The CSV reader, the text table and the question configuration on any text.
#include <stdexcept>

#include "fuzz/FuzzCommon.h"
#include "game/data/Localization.h"
#include "game/data/QuestionModel.h"
#include "game/framework/storage/CsvUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zn::fuzz::Quiet();
  const std::string text(zn::fuzz::Text(data, size));
  CsvUtil::LoadCsv(text);
  TsvUtil::LoadTsv(text);
  try {
    Localization::Init(text, "en");  // a table it cannot read is reported by throwing
    Localization::GetText("main_lv");
    Localization::GetText("main_lv", "ja");
  } catch (const std::runtime_error&) {
  }
  try {
    QuestionModelList list(text);
    for (int i = 0; i < list.Count(); ++i) list.GetModel(i);
  } catch (const QuestionConfigError&) {
  }
  return 0;
}
