// The engine demo scene: it works with input as a person would use it, and its headless picture
// matches the stored one. ZN_UPDATE_REFERENCES=1 rewrites the picture.
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Demo.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

using namespace zn;

namespace {

// Builds the demo scene on a fresh world for each test and drives it with injected pointer events.
// Nothing moves by itself: an injected event is followed by Frame, which steps the world so that
// the scene can react before the test reads it.
class EngineDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallEngine();
    World::Get().Reset();
    Text::SetLanguage("en");
    Camera::main()->SetScreen(450, 800);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    BuildEngineDemo(canvas);
    // The new scene gets two steps before a test reads positions or touches it.
    Frame(2);
  }
  // The language is shared by all Text objects and a test here switches it to "cn", so it is put
  // back for whichever test runs next.
  void TearDown() override {
    World::Get().Reset();
    Text::SetLanguage("en");
  }
  // Steps by a fixed sixtieth of a second, so results don't depend on how fast the machine is.
  static void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) World::Get().Step(1.0f / 60, 1.0 / 60);
  }
  // The screen point over the centre of an object's rectangle.
  static Vec2 Centre(GameObject* g) {
    // Corners 0 and 2 are opposite each other, so their average is the centre even when the
    // rectangle is turned or scaled.
    Vec3 c[4];
    g->rectTransform()->GetWorldCorners(c);
    return Camera::main()->WorldToScreenPoint((c[0] + c[2]) * 0.5f);
  }
  // Press and release get a frame each, so the world is stepped once while the finger is down.
  static void Tap(Vec2 at) {
    Input::InjectPointerDown(0, at);
    Frame();
    Input::InjectPointerUp(0, at);
    Frame();
  }
  // Moves in equal steps, one per frame: by default a drag of {60, 90} advances {7.5, 11.25}
  // pixels at a time. The last move lands on `to`, so the release adds no movement of its own.
  static void Drag(Vec2 from, Vec2 to, int steps = 8) {
    Input::InjectPointerDown(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Input::InjectPointerMove(0, from + (to - from) * (float(i) / steps));
      Frame();
    }
    Input::InjectPointerUp(0, to);
    Frame();
  }
  // The name must belong to an object under the canvas that carries a Text, as the result of Find
  // is used directly.
  Text* Label(const char* name) { return canvas->Find(name)->GetComponent<Text>(); }
  GameObject* canvas = nullptr;
};

TEST_F(EngineDemoTest, ButtonsDragAndListWorkWithFingers) {
  Tap(Centre(canvas->Find("TapButton")));
  Tap(Centre(canvas->Find("TapButton")));
  EXPECT_EQ(Label("TapCount")->text(), "Taps: 2");

  Tap(Centre(canvas->Find("LanguageButton")));
  EXPECT_EQ(Text::language(), "cn");
  EXPECT_EQ(Label("Language")->text(), "Text face: cn");

  // The picture follows the finger (60 pixels = 100 layout units at this size).
  GameObject* pic = canvas->Find("Picture");
  Vec2 start = pic->rectTransform()->anchoredPosition();
  Vec2 p = Centre(pic);
  Drag(p, p + Vec2{60, 90});
  Vec2 moved = pic->rectTransform()->anchoredPosition() - start;
  EXPECT_NEAR(moved.x, 100, 1);
  EXPECT_NEAR(moved.y, 150, 1);
  // A drag that starts on the list scrolls it instead, and the picture stays.
  RectTransform* content = canvas->Find("List/ListContent")->rectTransform();
  EXPECT_GT(content->size().y, 24 * 66);  // sized by its column
  Vec2 before = pic->rectTransform()->anchoredPosition();
  Vec2 list = Centre(canvas->Find("List"));
  // 120 pixels are 200 layout units at this size. The check below asks only for more than 150,
  // after half a second of frames for the list to settle.
  Drag(list, list + Vec2{0, 120});
  Frame(30);
  EXPECT_GT(content->anchoredPosition().y, 150);
  EXPECT_EQ(pic->rectTransform()->anchoredPosition().x, before.x);
  // Dragged off the screen, the picture stops at the edge.
  Drag(Centre(pic), Centre(pic) + Vec2{-600, 0});
  // The drag asks for 1000 units to the left, but the centre stops at half the layout width, 750 /
  // 2 = 375.
  EXPECT_NEAR(pic->rectTransform()->anchoredPosition().x, -375, 0.5f);
}

// The pitch counts bytes, so it is divided by 4 to step in 32-bit pixels. The mask drops alpha,
// leaving only the colour to compare.
Uint32 PixelAt(SDL_Surface* s, int x, int y) { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF; }

// Gives null when the file can't be loaded; otherwise the caller owns the surface and must free
// it. The fixed format is what lets PixelAt read any loaded picture the same way.
SDL_Surface* LoadArgb(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return s;
}

TEST_F(EngineDemoTest, HeadlessPictureMatchesReference) {
  std::string out = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-zn_engine_demo.png")).string();
  ASSERT_TRUE(RenderToPNG(out, 450, 800));
  std::string ref = std::string(ZN_TEST_DATA) + "/render/engine_demo.png";
  // Copied before either picture is loaded, so an updating run compares the new picture with
  // itself.
  if (const char* u = std::getenv("ZN_UPDATE_REFERENCES"); u && std::string(u) == "1")
    std::filesystem::copy_file(out, ref, std::filesystem::copy_options::overwrite_existing);
  SDL_Surface* a = LoadArgb(out);
  SDL_Surface* b = LoadArgb(ref);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr) << "missing reference " << ref;
  ASSERT_EQ(a->w, b->w);
  ASSERT_EQ(a->h, b->h);
  long differing = 0;
  double total = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      Uint32 p = PixelAt(a, x, y), q = PixelAt(b, x, y);
      int d = 0;
      // The largest difference among the three channels: 0xFF0000 against 0xF00008 gives max(15,
      // 0, 8) = 15.
      for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)));
      total += d;
      differing += d > 48;
    }
  double pixels = double(a->w) * a->h;
  // Of 450 * 800 = 360000 pixels, fewer than 1800 may be clearly off, which leaves room for small
  // differences along edges.
  EXPECT_LT(differing / pixels, 0.005) << differing << " pixels differ";
  // Catches a faint change over the whole picture that the count misses: if every pixel is off by
  // 3, none passes 48, but the mean of 3 fails.
  EXPECT_LT(total / pixels, 2.0);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
}

}  // namespace
