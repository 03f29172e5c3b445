// Reads PNG files for sprites with libpng: the size from the header alone (a sprite is measured when
// loaded and decoded when first drawn), and the pixels as an ARGB8888 surface with straight alpha.
#pragma once

#include <string>

struct SDL_Surface;

namespace zn {

// False (with the reason) when the file is missing or does not start as a PNG does.
bool ReadPngSize(const std::string& path, int& width, int& height, std::string& why);
// Null (with the reason) when the file cannot be decoded. Any PNG colour type and depth: palettes and
// grey are expanded, 16-bit channels cut to 8, a transparency chunk becomes alpha.
SDL_Surface* ReadPng(const std::string& path, std::string& why);

}  // namespace zn
