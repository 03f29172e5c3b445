// Templates from any bytes, with bases from the game's own resources: a list of problems, never a
// crash, an uncaught exception or a runaway recursion.
#include <vector>

#include "engine/app/EngineSetup.h"
#include "fuzz/FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zn::fuzz::Quiet();
  static bool engine = (zn::InstallEngine(), true);
  (void)engine;
  std::vector<zn::ResourceError> errors;
  zn::Resources::ParseTemplate(zn::fuzz::Text(data, size), "Levels/Level050/Fuzz", errors);
  return 0;
}
