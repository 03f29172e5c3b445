// The automation language's parser on any text: commands or one error line, in time linear in the input.
#include <vector>

#include "fuzz/FuzzCommon.h"
#include "game/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ScriptCommand> commands;
  std::string error;
  ParseScript(std::string(zn::fuzz::Text(data, size)), commands, error);
  return 0;
}
