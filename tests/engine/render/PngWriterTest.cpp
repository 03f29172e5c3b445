/*
 * Writes small surfaces with WritePng and loads them back through SDL_image to compare every
 * channel, then checks that unsuitable input is refused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/render/PngWriter.h"

namespace {

// Pixels come back exactly, in either byte order, alpha included.
TEST(PngWriter, WritesWhatItIsGivenInEitherByteOrder) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zn-png-" + std::to_string(::getpid()) + ".png")).string();
  // The same colours are stored with red and blue in swapped places, so a writer that assumed one
  // layout would fail on the other.
  for (Uint32 format : {Uint32(SDL_PIXELFORMAT_RGBA32), Uint32(SDL_PIXELFORMAT_BGRA32)}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format);
    ASSERT_NE(s, nullptr);
    // Each pixel is distinct, and blue is far from any red: x = 2, y = 1 becomes (80, 100, 200,
    // 155).
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x)
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
            SDL_MapRGBA(s->format, Uint8(40 * x), Uint8(100 * y), 200, Uint8(255 - 50 * x));
    std::string why;
    ASSERT_TRUE(zn::WritePng(path, s, why)) << why;
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    // Brought to one known 32-bit layout, since the loader chooses its own and the loop reads
    // whole Uint32 pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x], rgba->format, &r, &g, &b, &a);
        EXPECT_EQ(r, 40 * x);
        EXPECT_EQ(g, 100 * y);
        EXPECT_EQ(b, 200);
        EXPECT_EQ(a, 255 - 50 * x);
      }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
  }
  // Three bytes per pixel and no alpha: a layout the writer must refuse.
  SDL_Surface* wrong = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
  std::string why;
  EXPECT_FALSE(zn::WritePng(path, wrong, why));
  EXPECT_FALSE(zn::WritePng("/nonexistent-folder/x.png", nullptr, why));
  SDL_FreeSurface(wrong);
  std::filesystem::remove(path);
}

}  // namespace
