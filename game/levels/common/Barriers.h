// Barrier lines that levels take away when the way opens and put back on a restart.
#pragma once

#include <vector>

namespace barriers {
// Removes every copy of the line; true when one was there.
bool Remove(std::vector<float>& lines, float line);
// Adds the line once, unless it is there already.
void Restore(std::vector<float>& lines, float line);
}  // namespace barriers
