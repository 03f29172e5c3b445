/*
 * Writes a surface's rows to an 8-bit RGBA PNG through libpng. A libpng error jumps back to the
 * setjmp test with ok still false, and the shared ending then releases everything and deletes the
 * partial file.
 */
#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace zn {

bool WritePng(const std::string& path, SDL_Surface* surface, std::string& why) {
  // 32-bit pixels with alpha, in either byte order the renderer uses.
  const bool bgra = surface && surface->format->format == SDL_PIXELFORMAT_BGRA32;
  if (!surface || (!bgra && surface->format->format != SDL_PIXELFORMAT_RGBA32)) {
    why = "not a 32-bit RGBA or BGRA surface";
    return false;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    why = "cannot open the file";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  // Built before setjmp, so a jump back does not skip its destructor.
  std::vector<png_bytep> rows(size_t(surface->h));
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(surface->w), png_uint_32(surface->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // PNG stores R, G, B, A; this makes libpng swap red and blue while writing, leaving the
    // surface unchanged.
    if (bgra) png_set_bgr(png);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < surface->h; ++y) rows[size_t(y)] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    ok = true;
  }
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  // Closing flushes buffered bytes, so a full disk may show up only here.
  if (std::fclose(f) != 0) ok = false;
  if (!ok) {
    why = "cannot write the image";
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace zn
