// Writes a 32-bit surface with alpha (RGBA or BGRA bytes) as a PNG with fast settings (one filter, light compression): a
// screenshot is written on every run that takes one, so speed beats a few percent of size.
#pragma once

#include <string>

struct SDL_Surface;

namespace zn {

bool WritePng(const std::string& path, SDL_Surface* surface, std::string& why);

}  // namespace zn
