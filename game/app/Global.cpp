/*
 * Resets the canvas order counter and reads the region from the locale variables, taking the first
 * that has two letters after an underscore.
 */
#include "game/app/Global.h"

#include <cctype>
#include <cstdlib>

void Global::Init() {
  layerOrder = 1;
  currentRegion = DeviceRegion();
}

std::string Global::DeviceRegion() {
  // Locale names look like "de_AT.UTF-8" or "pt_BR"; the region follows the underscore.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string s = v;
    auto us = s.find('_');
    // Two characters must follow the underscore: "de_AT" passes with 2 + 3 = 5, while "de_A" and
    // "C" are skipped.
    if (us == std::string::npos || us + 3 > s.size()) continue;
    std::string region = s.substr(us + 1, 2);
    if (!std::isalpha(static_cast<unsigned char>(region[0])) || !std::isalpha(static_cast<unsigned char>(region[1])))
      continue;
    for (auto& c : region) c = char(std::toupper(static_cast<unsigned char>(c)));
    return region;
  }
  return {};
}
