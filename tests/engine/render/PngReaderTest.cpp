/*
 * Checks the PNG reader against SDL_image and checks when sprites decode their pictures.
 * WriteTestPng makes the input with libpng, in a folder the fixture creates for the test and
 * removes afterwards. The same small pattern is written in several colour types and read back
 * through both libraries, cut and invalid files must be refused with a reason, and a decode
 * counter shows that loading a sprite leaves its pixels undecoded until they are first acquired
 * for a renderer.
 */
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/PngReader.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Sprite.h"

using namespace zn;

namespace {

namespace fs = std::filesystem;

// A small PNG of the given colour type and depth, its samples a pattern over x and y; a palette
// image gets a transparency chunk when asked.
void WriteTestPng(const std::string& path, int type, int depth, bool transparency, bool interlaced) {
  // Just large enough for all seven Adam7 passes to hold pixels: the second pass starts at column
  // 4 and the third at row 4.
  const int w = 7, h = 5;
  FILE* f = std::fopen(path.c_str(), "wb");
  // A failed ASSERT leaves only this helper, and it compiles here because the function returns
  // void. The calling test carries on to its own checks.
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, depth, type, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette and its transparency have to be set before png_write_info, which writes those
  // chunks ahead of the pixel data.
  if (type == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[4] = {{10, 20, 30}, {200, 100, 50}, {0, 255, 0}, {255, 255, 255}};
    png_set_PLTE(png, info, palette, 4);
    // One alpha value per palette entry: entry 1 is fully transparent, entry 2 about half, the
    // other two opaque.
    png_byte alpha[4] = {255, 0, 128, 255};
    if (transparency) png_set_tRNS(png, info, alpha, 4, nullptr);
  }
  png_write_info(png, info);
  const int channels = type == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : type == PNG_COLOR_TYPE_RGB ? 3
                       : type == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
  // Depths below 8 would need packed samples; the buffer here gives each sample at least a whole
  // byte.
  const int bytesPerSample = depth == 16 ? 2 : 1;
  std::vector<png_byte> image(size_t(w * h * channels * bytesPerSample));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c)
        for (int b = 0; b < bytesPerSample; ++b) {
          // Channels and bytes get different offsets, so swapped channels or the wrong half of a
          // 16-bit sample would show. For example x = 1, y = 1 in the first channel gives 37 + 53
          // = 90; in a palette image that becomes 90 & 3 = 2, the half transparent green.
          int v = (x * 37 + y * 53 + c * 91 + b * 17) & 255;
          if (type == PNG_COLOR_TYPE_PALETTE) v &= 3;
          image[size_t(((y * w + x) * channels + c) * bytesPerSample + b)] = png_byte(v);
        }
  std::vector<png_bytep> rows(h);
  // The rows point into `image`, which must stay alive and unresized until they are written. Given
  // the whole picture, png_write_image runs the interlace passes itself.
  for (int y = 0; y < h; ++y) rows[size_t(y)] = &image[size_t(y * w * channels * bytesPerSample)];
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

class PngReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder, which
    // TearDown deletes with everything in it.
    dir = fs::temp_directory_path() / ("zn_png_reader-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(PngReaderTest, DecodesEveryKindAsTheImageLibraryDoes) {
  struct Case {
    const char* name;
    int type, depth;
    bool transparency, interlaced;
  };
  const Case cases[] = {
      {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false}, {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false},
      {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false}, {"grey8", PNG_COLOR_TYPE_GRAY, 8, false, false},
      {"grey-alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false}, {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false},
      {"palette-alpha", PNG_COLOR_TYPE_PALETTE, 8, true, false}, {"rgba8-interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir / (std::string(c.name) + ".png")).string();
    WriteTestPng(path, c.type, c.depth, c.transparency, c.interlaced);
    int w = 0, h = 0;
    std::string why;
    ASSERT_TRUE(ReadPngSize(path, w, h, why)) << why;
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);
    // ReadPng's surface is compared as it comes, while SDL_image's is first converted to ARGB8888.
    // The format check below must hold before comparing raw bytes makes sense.
    SDL_Surface* mine = ReadPng(path, why);
    ASSERT_NE(mine, nullptr) << why;
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* theirs = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(mine->format->format, theirs->format->format);
    ASSERT_EQ(mine->w, theirs->w);
    // Compared row by row, because the two surfaces may have different pitches. Only the 7 * 4 =
    // 28 bytes of pixels count, not the padding after them.
    for (int y = 0; y < h; ++y)
      EXPECT_EQ(std::memcmp(static_cast<Uint8*>(mine->pixels) + y * mine->pitch,
                            static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch, size_t(w) * 4),
                0)
          << "row " << y;
    SDL_FreeSurface(mine);
    SDL_FreeSurface(theirs);
  }
}

TEST_F(PngReaderTest, BrokenFilesAreRefusedWithAReason) {
  const std::string good = (dir / "good.png").string();
  WriteTestPng(good, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false);
  std::ifstream in(good, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The unnamed streams are destroyed at the end of their statements, so both files are flushed
  // and closed before they are read.
  std::ofstream((dir / "text.png").string()) << "not a picture at all, just some words";
  // The signature and the header chunk take the first 33 bytes, so the cut falls in what comes
  // after them.
  std::ofstream((dir / "cut.png").string(), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::string why;
  int w = 0, h = 0;
  EXPECT_FALSE(ReadPngSize((dir / "missing.png").string(), w, h, why));
  EXPECT_FALSE(ReadPngSize((dir / "text.png").string(), w, h, why));
  EXPECT_FALSE(why.empty());
  // A cut file still has its header: measured, then refused when decoded.
  EXPECT_TRUE(ReadPngSize((dir / "cut.png").string(), w, h, why));
  // Emptied so that the reason checked below can only come from ReadPng.
  why.clear();
  EXPECT_EQ(ReadPng((dir / "cut.png").string(), why), nullptr);
  EXPECT_FALSE(why.empty());
}

TEST_F(PngReaderTest, SpritesAreMeasuredWhenLoadedAndDecodedWhenFirstDrawn) {
  const std::string path = (dir / "tile.png").string();
  WriteTestPng(path, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false);
  // The counter isn't tied to one sprite and earlier tests may have raised it, so only the
  // difference from here on is checked.
  const uint64_t before = PicturesDecoded();
  auto sprite = Sprite::Load(path);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width(), 7);
  EXPECT_EQ(sprite->height(), 5);
  EXPECT_EQ(PicturesDecoded(), before) << "loading only reads the header";
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  EXPECT_NE(sprite->pixels()->Acquire(r, 1.0f), nullptr);
  // The second call must reuse what the first one decoded, or the count below would be off by one.
  EXPECT_NE(sprite->pixels()->Acquire(r, 1.0f), nullptr);
  EXPECT_EQ(PicturesDecoded(), before + 1) << "decoded once, when first drawn";
  // Released while the renderer still exists, because SDL destroys a renderer's textures along
  // with it.
  sprite->pixels()->ReleaseFor(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

}  // namespace
