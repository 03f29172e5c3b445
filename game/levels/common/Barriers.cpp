/*
 * Takes single values out of a list of barrier lines and puts them back, matching by exact float
 * equality, so a line must be passed with the value it was stored with.
 */
#include "game/levels/common/Barriers.h"

#include <algorithm>

namespace barriers {

bool Remove(std::vector<float>& lines, float line) {
  auto end = std::remove(lines.begin(), lines.end(), line);
  bool found = end != lines.end();
  lines.erase(end, lines.end());
  return found;
}

void Restore(std::vector<float>& lines, float line) {
  if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

}  // namespace barriers
