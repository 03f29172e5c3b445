// Pictures of the levels for a person to look at: ZN_LEVEL_SHOTS=DIR writes DIR/NNN_<lang>_<w>x<h>.png
// for every level, language and screen shape listed (defaults: en cn ja on 9:16). Without the variable
// one level is drawn, to keep the drawing path tested.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

TEST(LevelScreenshots, DrawEveryLevel) {
  const char* dir = std::getenv("ZN_LEVEL_SHOTS");
  std::string out = dir ? dir : std::filesystem::temp_directory_path().string();
  std::vector<std::string> langs = {"en", "cn", "ja"};
  if (const char* l = std::getenv("ZN_LEVEL_SHOT_LANGS")) {
    langs.clear();
    std::stringstream s(l);
    for (std::string w; s >> w;) langs.push_back(w);
  }
  std::vector<std::pair<int, int>> sizes = {{450, 800}};
  if (std::getenv("ZN_LEVEL_SHOT_SHAPES")) sizes = {{450, 800}, {450, 975}, {450, 600}};
  LevelHost host;
  host.Open();
  const int count = host.questions.Count();
  host.Close();
  int last = dir ? count : 1;
  for (auto [w, h] : sizes)
    for (auto& lang : langs)
      for (int n = 1; n <= last; ++n) {
        host.Open(lang, w, h);
        std::string error;
        ASSERT_TRUE(host.ShowLevel(n, false, error)) << error;
        for (int i = 0; i < 3; ++i) host.StepFrame();
        char name[64];
        std::snprintf(name, sizeof name, "/%03d_%s_%dx%d.png", n, lang.c_str(), w, h);
        EXPECT_TRUE(host.Screenshot(out + name, error)) << error;
        host.Close();
        if (!dir) return;
      }
  // One sheet per language and shape: six levels a row at half size, for a quick look.
  for (auto [w, h] : sizes)
    for (auto& lang : langs) {
      int cw = w / 2, ch = h / 2;
      SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cw * 6, ch * ((count + 5) / 6), 32, SDL_PIXELFORMAT_RGBA32);
      ASSERT_NE(sheet, nullptr);
      for (int n = 1; n <= count; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "/%03d_%s_%dx%d.png", n, lang.c_str(), w, h);
        if (SDL_Surface* pic = IMG_Load((out + name).c_str())) {
          SDL_Rect to{((n - 1) % 6) * cw, ((n - 1) / 6) * ch, cw, ch};
          SDL_BlitScaled(pic, nullptr, sheet, &to);
          SDL_FreeSurface(pic);
        }
      }
      char name[64];
      std::snprintf(name, sizeof name, "/sheet_%s_%dx%d.png", lang.c_str(), w, h);
      EXPECT_EQ(IMG_SavePNG(sheet, (out + name).c_str()), 0);
      SDL_FreeSurface(sheet);
    }
}

}  // namespace
}  // namespace zn::test
