/*
 * Gets a PNG's size from its first 24 bytes without libpng decoding, or decodes the whole file
 * into an ARGB8888 surface. A libpng error during decoding goes through OnError, which stores the
 * reason in ReadState and jumps back into ReadPng, where one cleanup path serves success and
 * failure. On success the caller owns the returned surface.
 */
#include "engine/render/PngReader.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace zn {

namespace {

// Everything the decoding changes lives here, in memory, so a jump back from libpng's error handler
// sees its latest values.
struct ReadState {
  char message[200] = "";
  SDL_Surface* surface = nullptr;
  std::vector<png_bytep> rows;
};

// Must not return, as libpng requires of an error handler. The jump makes setjmp in ReadPng yield
// 1, which selects its else branch.
void OnError(png_structp png, png_const_charp message) {
  auto* e = static_cast<ReadState*>(png_get_error_ptr(png));
  std::snprintf(e->message, sizeof e->message, "%s", message ? message : "decoding failed");
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Big-endian: bytes 0, 0, 1, 0 give 256. Each byte is widened before shifting, so a top byte of
// 128 or more does not overflow a signed int.
uint32_t Be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

bool ReadPngSize(const std::string& path, int& width, int& height, std::string& why) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    why = "cannot open the file";
    return false;
  }
  // Signature, then the IHDR chunk (length, type, width, height) always comes first.
  unsigned char head[24];
  const bool read = std::fread(head, 1, sizeof head, f) == sizeof head;
  std::fclose(f);
  // Bytes 0-7 are the signature, 8-11 the chunk length, 12-15 its type, 16-19 the width and 20-23
  // the height.
  if (!read || png_sig_cmp(head, 0, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    why = "not a PNG file";
    return false;
  }
  const uint32_t w = Be32(head + 16), h = Be32(head + 20);
  if (w == 0 || h == 0 || w > PNG_USER_WIDTH_MAX || h > PNG_USER_HEIGHT_MAX) {
    why = "the PNG header gives no usable size";
    return false;
  }
  width = int(w);
  height = int(h);
  return true;
}

SDL_Surface* ReadPng(const std::string& path, std::string& why) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    why = "cannot open the file";
    return nullptr;
  }
  ReadState state;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (trns) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Palette, grey and RGB images without transparency get an opaque alpha byte, so each pixel
    // fills the four bytes the surface expects.
    if (!(type & PNG_COLOR_MASK_ALPHA) && !trns) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // ARGB8888 is B, G, R, A in memory on little-endian machines and A, R, G, B on big-endian ones.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(png);
#else
    png_set_swap_alpha(png);
#endif
    png_set_interlace_handling(png);
    // Applies the transformations requested above to info; the rows read afterwards have that
    // layout.
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    state.surface = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!state.surface) {
      std::snprintf(state.message, sizeof state.message, "out of memory for %ux%u pixels", unsigned(w), unsigned(h));
      // Takes the same way out as a libpng error, keeping the message just written.
      png_longjmp(png, 1);
    }
    state.rows.resize(h);
    // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
    for (png_uint_32 y = 0; y < h; ++y)
      state.rows[y] = static_cast<png_bytep>(state.surface->pixels) + size_t(y) * size_t(state.surface->pitch);
    png_read_image(png, state.rows.data());
    png_read_end(png, nullptr);
  } else {
    if (state.surface) SDL_FreeSurface(state.surface);
    state.surface = nullptr;
    // The fallback covers failures that left no message, such as a missing info struct.
    why = state.message[0] ? state.message : "cannot decode the PNG";
  }
  if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  std::fclose(f);
  if (state.surface) SDL_SetSurfaceBlendMode(state.surface, SDL_BLENDMODE_BLEND);
  return state.surface;
}

}  // namespace zn
