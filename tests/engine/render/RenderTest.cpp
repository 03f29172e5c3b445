#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Demo.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

using namespace zn;

namespace {

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Camera::main()->SetScreen(450, 800);
    Text::SetLanguage("en");
  }
  void TearDown() override { World::Get().Reset(); }

  static GameObject* MakeCanvas(const char* name, int order, const char* layer = "Default") {
    GameObject* g = GameObject::Create(name);
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = order;
    c->sortingLayerName = layer;
    return g;
  }
  static Image* MakeImage(const char* name, GameObject* parent, Vec2 pos = {}, Vec2 size = {100, 100}) {
    GameObject* g = GameObject::Create(name, parent);
    g->rectTransform()->SetAnchoredPosition(pos);
    g->rectTransform()->sizeDelta = size;
    return g->AddComponent<Image>();
  }
  static std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (auto& item : Renderer::Get().CollectDrawList()) names.push_back(item.graphic->gameObject()->name());
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(RenderTest, CanvasesSortByLayerThenOrderThenHierarchy) {
  GameObject* popup = MakeCanvas("PopupCanvas", -5, "PopUp");
  GameObject* high = MakeCanvas("High", 101);
  GameObject* low = MakeCanvas("Low", 1);
  MakeImage("popup", popup);
  MakeImage("high", high);
  MakeImage("low.a", low);
  Image* b = MakeImage("low.b", low);
  MakeImage("low.b.child", b->gameObject());
  MakeImage("low.c", low);
  EXPECT_EQ(Order(), (Names{"low.a", "low.b", "low.b.child", "low.c", "high", "popup"}));

  // Sibling order decides inside a canvas; inactive objects and disabled images are skipped.
  b->gameObject()->SetAsLastSibling();
  low->Find("low.a")->SetActive(false);
  low->Find("low.c")->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(Order(), (Names{"low.b", "low.b.child", "high", "popup"}));

  // Sorting order changed at run time; unknown layers read as Default.
  high->GetComponent<Canvas>()->sortingOrder = 0;
  popup->GetComponent<Canvas>()->sortingLayerName = "NoSuchLayer";
  EXPECT_EQ(Order(), (Names{"popup", "high", "low.b", "low.b.child"}));
}

TEST_F(RenderTest, NestedCanvasDrawsInlineUnlessItOverridesSorting) {
  GameObject* a = MakeCanvas("A", 1);
  GameObject* b = MakeCanvas("B", 3);
  MakeImage("a1", a);
  Image* nestedHost = MakeImage("nested", a);
  auto* nested = nestedHost->gameObject()->AddComponent<Canvas>();
  nested->sortingOrder = 5;
  MakeImage("nested.child", nestedHost->gameObject());
  MakeImage("a2", a);
  MakeImage("b1", b);
  EXPECT_EQ(Order(), (Names{"a1", "nested", "nested.child", "a2", "b1"}));

  nested->overrideSorting = true;
  EXPECT_EQ(Order(), (Names{"a1", "a2", "b1", "nested", "nested.child"}));
  nested->sortingOrder = 2;
  EXPECT_EQ(Order(), (Names{"a1", "a2", "nested", "nested.child", "b1"}));
  // A custom layer above the named ones.
  Canvas::AddSortingLayer("Overlay");
  EXPECT_EQ(Canvas::SortingLayerValue("Default"), 0);
  EXPECT_EQ(Canvas::SortingLayerValue("PopUp"), 1);
  nested->sortingLayerName = "Overlay";
  EXPECT_EQ(Order(), (Names{"a1", "a2", "b1", "nested", "nested.child"}));
}

TEST_F(RenderTest, GroupsMultiplyAlphaAndMasksIntersect) {
  GameObject* c = MakeCanvas("C", 0);
  GameObject* outer = GameObject::Create("outer", c);
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  outer->rectTransform()->sizeDelta = {400, 400};
  outer->AddComponent<RectMask2D>();
  GameObject* inner = GameObject::Create("inner", outer);
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  inner->rectTransform()->SetAnchoredPosition({200, 0});
  inner->rectTransform()->sizeDelta = {400, 100};
  inner->AddComponent<RectMask2D>();
  MakeImage("img", inner);
  auto list = Renderer::Get().CollectDrawList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FLOAT_EQ(list[0].alpha, 0.25f);
  ASSERT_TRUE(list[0].clipped);
  // 450 px for 750 units: outer spans x 105..345; inner starts at the centre (225): intersection 225..345.
  EXPECT_NEAR(list[0].clip.x, 225, 0.5);
  EXPECT_NEAR(list[0].clip.width, 120, 0.5);
  EXPECT_NEAR(list[0].clip.height, 60, 0.5);
  EXPECT_NEAR(list[0].clip.y, 400 - 30, 0.5);
}

TEST_F(RenderTest, RootCanvasFillsTheScreenAtHundredthScale) {
  GameObject* c = MakeCanvas("C", 0);
  Camera::main()->SetScreen(600, 1300);
  Canvas::FitRootCanvases();
  RectTransform* rt = c->rectTransform();
  EXPECT_NEAR(rt->size().x, 750, 1e-3);
  EXPECT_NEAR(rt->size().y, 750.f * 1300 / 600, 1e-2);
  EXPECT_NEAR(rt->lossyScale().x, 0.01f, 1e-6);
  EXPECT_TRUE(c->GetComponent<Canvas>()->isRootCanvas());
}

// Reads a pixel (r, g, b) at screen pixel (x, y) from the top-left.
struct Picture {
  SDL_Surface* s = nullptr;
  explicit Picture(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() { if (s) SDL_FreeSurface(s); }
  Uint32 At(int x, int y) const { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF; }
};

std::string TempPng(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)).string();
}

TEST_F(RenderTest, HeadlessPictureShowsColoursTransformsAndFills) {
  GameObject* c = MakeCanvas("C", 0);
  // 200 × 400 pixels: 750 × 1500 layout units, 0.2667 px per unit.
  Image* red = MakeImage("red", c, {-187.5f, 375}, {150, 150});
  red->SetColor(Color::Red());
  Image* card = MakeImage("card", c, {187.5f, 375}, {300, 300});
  card->SetColor({0, 0, 1, 1});
  card->transform()->SetLocalRotation(Quat::Euler(0, 60, 0));  // foreshortened to half its width
  Image* fill = MakeImage("fill", c, {0, -375}, {600, 150});
  fill->SetColor({0, 1, 0, 1});
  fill->type = ImageType::Filled;
  fill->fillAmount = 0.25f;
  Image* mirrored = MakeImage("mirror", c, {0, 0}, {300, 150});
  mirrored->SetColor(Color::Black());
  mirrored->type = ImageType::Filled;
  mirrored->fillAmount = 0.5f;
  mirrored->transform()->SetLocalScale({-1, 1, 1});  // the filled left half shows on the right

  std::string path = TempPng("zn_render_basic.png");
  ASSERT_TRUE(RenderToPNG(path, 200, 400));
  Picture p(path);
  ASSERT_NE(p.s, nullptr);
  ASSERT_EQ(p.s->w, 200);
  EXPECT_EQ(p.At(50, 100), 0xFF0000u);
  // The card (300 units = 80 px wide) turned 60° is 40 px wide around x = 150.
  EXPECT_EQ(p.At(150, 100), 0x0000FFu);
  EXPECT_EQ(p.At(168, 100), 0x0000FFu);
  EXPECT_NE(p.At(173, 100), 0x0000FFu);
  EXPECT_NE(p.At(127, 100), 0x0000FFu);
  // Fill 25 % from the left of 600 units (160 px from x = 20): green up to x = 60.
  EXPECT_EQ(p.At(30, 300), 0x00FF00u);
  EXPECT_NE(p.At(70, 300), 0x00FF00u);
  EXPECT_EQ(p.At(120, 200), 0x000000u);
  EXPECT_NE(p.At(80, 200), 0x000000u);
  // The camera is back to its own size.
  EXPECT_EQ(Camera::main()->pixelWidth(), 450);
}

// A small scene compared with the stored picture. ZN_UPDATE_REFERENCES=1 rewrites the picture.
TEST_F(RenderTest, SmallSceneMatchesReferencePicture) {
  GameObject* c = MakeCanvas("C", 0);
  BuildRenderDemo(c);
  std::string out = TempPng("zn_render_demo.png");
  ASSERT_TRUE(RenderToPNG(out, 270, 480));
  std::string ref = std::string(ZN_TEST_DATA) + "/render/demo.png";
  if (const char* u = std::getenv("ZN_UPDATE_REFERENCES"); u && std::string(u) == "1")
    std::filesystem::copy_file(out, ref, std::filesystem::copy_options::overwrite_existing);
  Picture a(out), b(ref);
  ASSERT_NE(a.s, nullptr);
  ASSERT_NE(b.s, nullptr) << "missing reference " << ref;
  ASSERT_EQ(a.s->w, b.s->w);
  ASSERT_EQ(a.s->h, b.s->h);
  long differing = 0;
  double total = 0;
  for (int y = 0; y < a.s->h; ++y)
    for (int x = 0; x < a.s->w; ++x) {
      Uint32 p = a.At(x, y), q = b.At(x, y);
      int d = 0;
      for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)));
      total += d;
      if (d > 48) ++differing;
    }
  double pixels = double(a.s->w) * a.s->h;
  EXPECT_LT(differing / pixels, 0.005) << differing << " pixels differ";
  EXPECT_LT(total / pixels, 2.0);
}

}  // namespace

namespace {

// The face follows the language: the same Han characters are drawn with the Chinese or Japanese forms.
TEST_F(RenderTest, LanguagePicksTheFace) {
  GameObject* c = MakeCanvas("C", 0);
  GameObject* g = GameObject::Create("label", c);
  g->rectTransform()->sizeDelta = {700, 300};
  auto* t = g->AddComponent<Text>();
  t->SetText("关门画骨");  // glyphs whose forms differ between the two faces
  t->fontSize = 120;
  t->SetColor(Color::Black());
  t->alignment = TextAnchor::MiddleCenter;
  std::string cn = TempPng("zn_render_cn.png"), ja = TempPng("zn_render_ja.png");
  Text::SetLanguage("cn");
  ASSERT_TRUE(RenderToPNG(cn, 375, 667));
  int before = t->layoutCount();
  Text::SetLanguage("ja");
  ASSERT_TRUE(RenderToPNG(ja, 375, 667));
  EXPECT_EQ(t->layoutCount(), before + 1);
  Picture a(cn), b(ja);
  ASSERT_TRUE(a.s && b.s);
  long differing = 0, inked = 0;
  for (int y = 0; y < a.s->h; ++y)
    for (int x = 0; x < a.s->w; ++x) {
      differing += a.At(x, y) != b.At(x, y);
      inked += (a.At(x, y) & 0xFF) < 128;
    }
  EXPECT_GT(inked, 2000);
  EXPECT_GT(differing, 200);
  Text::SetLanguage("en");
}

TEST_F(RenderTest, DemoDrawsAtFullSize) {
  GameObject* c = MakeCanvas("C", 0);
  BuildRenderDemo(c);
  ASSERT_TRUE(RenderToPNG(TempPng("zn_render_demo_full.png"), 750, 1334));
  EXPECT_GT(Renderer::Get().lastStats().graphics, 25);
  // A wide window letterboxes the portrait layout.
  ASSERT_TRUE(RenderToPNG(TempPng("zn_render_demo_wide.png"), 800, 450));
}

}  // namespace

namespace {

// The software renderer draws repeated frames from pre-scaled, pre-tinted copies: they must look like
// the first frame, drawn straight from the sources, and must not pile up while sizes keep changing.
TEST_F(RenderTest, CopiedFramesMatchTheFirstAndStayBounded) {
  GameObject* c = MakeCanvas("C", 0);
  BuildRenderDemo(c);
  Camera::main()->SetScreen(270, 480);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  ASSERT_NE(r, nullptr);
  auto frame = [&] {
    Renderer::Get().Draw(r);
    SDL_RenderPresent(r);
    const auto* p = static_cast<const Uint32*>(s->pixels);
    return std::vector<Uint32>(p, p + s->w * s->h);
  };
  std::vector<Uint32> first = frame();
  for (int i = 0; i < 3; ++i) frame();
  std::vector<Uint32> later = frame();
  int copies = Renderer::Get().lastStats().scaledCopies;
  EXPECT_GT(copies, 40);
  // Only scaled pictures cut by a mask differ (the direct path resamples the cut rectangle).
  long off = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    int d = 0;
    for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(int((first[i] >> sh) & 255) - int((later[i] >> sh) & 255)));
    off += d > 24;
  }
  EXPECT_LT(off, 30) << off << " pixels off";

  // A picture whose size changes every frame is drawn directly, and copies of what is gone expire.
  Image* grow = MakeImage("grow", c, {0, 0}, {100, 100});
  grow->SetSprite(std::string("shape:circle"));
  grow->SetColor(Color::Red());
  for (int i = 0; i < 100; ++i) {
    grow->rectTransform()->sizeDelta = {100.f + i * 3, 100.f + i * 3};
    frame();
    ASSERT_LE(Renderer::Get().lastStats().scaledCopies, copies);
  }
  c->Find("Panel")->SetActive(false);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_LT(Renderer::Get().lastStats().scaledCopies, copies - 10);
  Renderer::ReleaseTextures(r);
  Renderer::Get().Draw(r);
  EXPECT_EQ(Renderer::Get().lastStats().scaledCopies, 0);
  Renderer::ReleaseTextures(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

// Into a surface it made the renderer for, the renderer blits pictures itself: the frame is SDL's own
// drawing of the scene within rounding (turned pictures still drawn by SDL, in their place), and later
// frames, drawn from scaled copies, are the first one exactly.
TEST_F(RenderTest, OwnBlitsDrawWhatSdlDrawsAndKeepTheFirstFrame) {
  GameObject* c = MakeCanvas("C", 0);
  BuildRenderDemo(c);
  Camera::main()->SetScreen(270, 480);
  auto frame = [&](SDL_Renderer* r, SDL_Surface* s) {
    Renderer::Get().Draw(r);
    SDL_RenderPresent(r);
    const auto* p = static_cast<const Uint32*>(s->pixels);
    return std::vector<Uint32>(p, p + s->w * s->h);
  };
  SDL_Surface* viaSdl = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(viaSdl);
  SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = Renderer::CreateSoftwareRenderer(own);
  ASSERT_NE(sdl, nullptr);
  ASSERT_NE(r, nullptr);
  std::vector<Uint32> expected = frame(sdl, viaSdl);
  std::vector<Uint32> first = frame(r, own);
  long off = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    int d = 0;
    for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(int((first[i] >> sh) & 255) - int((expected[i] >> sh) & 255)));
    off += d > 8;
  }
  // Only a scaled picture cut by a mask differs (the star's edge, by a pixel): SDL resamples the
  // cut rectangle, we sample the whole picture's mapping.
  EXPECT_LT(off, 80) << off << " pixels off";
  for (int i = 0; i < 4; ++i) frame(r, own);
  EXPECT_GT(Renderer::Get().lastStats().scaledCopies, 0);
  EXPECT_TRUE(frame(r, own) == first) << "a frame drawn from copies differs from the first";
  Renderer::ReleaseTextures(r);
  SDL_DestroyRenderer(r);
  Renderer::ReleaseTextures(sdl);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(own);
  SDL_FreeSurface(viaSdl);
}

// In a window without acceleration the renderer blits into the window's surface itself. A turned
// picture is still drawn by SDL, which queues it there; the upright one above it, ours, must land on
// top, so SDL's queue is run before we touch the pixels.
TEST_F(RenderTest, WindowFallbackBlitsInOrderWithWhatSdlDraws) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started in this process";
  const char* had = std::getenv("SDL_VIDEODRIVER");
  std::string driver = had ? had : "";
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* w = SDL_CreateWindow("t", 0, 0, 270, 480, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (r) {
    GameObject* c = MakeCanvas("C", 0);
    Image* turned = MakeImage("turned", c, {0, 0}, {200, 200});
    turned->SetSprite(std::string("shape:rect"));
    turned->SetColor(Color::Red());
    turned->transform()->SetLocalRotation(Quat::Euler(0, 0, 30));
    Image* above = MakeImage("above", c, {0, 0}, {60, 60});
    above->SetSprite(std::string("shape:circle"));
    above->SetColor(Color::FromRGBA8(0, 0, 255));
    Camera::main()->SetScreen(270, 480);
    Renderer::Get().Draw(r);
    SDL_RenderPresent(r);
    SDL_Surface* s = SDL_GetWindowSurface(w);
    ASSERT_NE(s, nullptr);
    const auto* p = static_cast<const Uint32*>(s->pixels);
    EXPECT_EQ(p[240 * (s->pitch / 4) + 135] & 0xFFFFFF, 0x0000FFu) << "the upright circle is on top";
    EXPECT_EQ(p[240 * (s->pitch / 4) + 135 + 15] & 0xFFFFFF, 0xFF0000u) << "the turned square is drawn";
    EXPECT_GT(Renderer::Get().lastStats().drawCalls, 1);
    Renderer::ReleaseTextures(r);
    SDL_DestroyRenderer(r);
  } else {
    ADD_FAILURE() << "no software renderer for a window: " << SDL_GetError();
  }
  if (w) SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (had) ::setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
  else ::unsetenv("SDL_VIDEODRIVER");
}

// A flat picture reaching far off the screen (a long list's backdrop) is drawn from a copy of its
// visible part on the first frame already, and looks as it does when it fits.
TEST_F(RenderTest, FlatPictureOffTheScreenKeepsItsTint) {
  GameObject* c = MakeCanvas("C", 0);
  GameObject* list = GameObject::Create("list", c);
  list->rectTransform()->sizeDelta = {600, 600};
  list->AddComponent<RectMask2D>();
  Image* back = MakeImage("back", list, {0, 0}, {300, 300});
  back->SetSprite(std::string("shape:rect"));
  back->SetColor(Color::FromRGBA8(255, 241, 220, 255));
  Camera::main()->SetScreen(270, 480);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  ASSERT_NE(r, nullptr);
  auto centre = [&] {
    Renderer::Get().Draw(r);
    SDL_RenderPresent(r);
    return static_cast<const Uint32*>(s->pixels)[240 * (s->pitch / 4) + 135] & 0xFFFFFF;
  };
  Uint32 fits = centre();
  EXPECT_NE(fits, 0xFFFFFFu);
  for (float alpha : {1.0f, 0.5f}) {
    back->SetColor(Color::FromRGBA8(255, 241, 220, 255) * Color(1, 1, 1, alpha));
    back->rectTransform()->sizeDelta = {300, 300};
    Renderer::ReleaseTextures(r);
    Uint32 small = centre();
    back->rectTransform()->sizeDelta = {2000, 100000};
    Renderer::ReleaseTextures(r);
    EXPECT_EQ(centre(), small) << "alpha " << alpha;
    // From a copy of the part inside the mask, not a scratch picture of its whole size.
    EXPECT_EQ(Renderer::Get().lastStats().scaledCopies, 1) << "alpha " << alpha;
  }
  Renderer::ReleaseTextures(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

// The window leaves a frame on screen while its signature stays the same: every change a player
// could see must change it, and nothing else may.
TEST_F(RenderTest, FrameSignatureChangesWithWhatIsDrawnOnly) {
  GameObject* c = MakeCanvas("C", 0);
  Image* img = MakeImage("img", c, {10, 20});
  img->SetSprite(std::string("shape:circle"));
  GameObject* lg = GameObject::Create("label", c);
  lg->rectTransform()->sizeDelta = {200, 60};
  auto* label = lg->AddComponent<Text>();
  label->SetText("1");
  label->fontSize = 30;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  ASSERT_NE(r, nullptr);
  Renderer& R = Renderer::Get();
  uint64_t base = R.FrameSignature(r);
  R.Draw(r);
  EXPECT_EQ(R.FrameSignature(r), base) << "drawing changed nothing";
  World::Get().Step(0.016f, 0.016f);
  EXPECT_EQ(R.FrameSignature(r), base) << "a frame where nothing moves";

  struct Change {
    const char* what;
    std::function<void()> make, undo;
  };
  const Change changes[] = {
      {"moved", [&] { img->rectTransform()->SetAnchoredPosition({11, 20}); }, [&] { img->rectTransform()->SetAnchoredPosition({10, 20}); }},
      {"tinted", [&] { img->SetColor(Color::Red()); }, [&] { img->SetColor(Color::White()); }},
      {"hidden", [&] { img->gameObject()->SetActive(false); }, [&] { img->gameObject()->SetActive(true); }},
      {"another picture", [&] { img->SetSprite(std::string("shape:star")); }, [&] { img->SetSprite(std::string("shape:circle")); }},
      // Same glyph box, other pixels: only the new raster tells the frames apart.
      {"other text", [&] { label->SetText("2"); }, [&] { label->SetText("1"); }},
      {"background", [&] { R.clearColor = Color::Black(); }, [&] { R.clearColor = Color::FromRGBA8(250, 246, 238); }},
  };
  for (const Change& ch : changes) {
    ch.make();
    EXPECT_NE(R.FrameSignature(r), base) << ch.what;
    ch.undo();
  }
  Camera::main()->SetScreen(450, 700);
  EXPECT_NE(R.FrameSignature(r), base) << "another screen size";
  Camera::main()->SetScreen(450, 800);
  Renderer::ReleaseTextures(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

}  // namespace

// A kept picture redrawn only where the frame changed must equal the frame drawn whole, frame after
// frame: moves, tints, turns, masks, text, things shown, hidden, reordered and removed.
TEST_F(RenderTest, RedrawingOnlyTheChangesMatchesAFullDraw) {
  // Through SDL's software renderer, and through our own blitter (screenshots, the window).
  for (bool own : {false, true}) {
    SCOPED_TRACE(own ? "own blitter" : "SDL's renderer");
    World::Get().Reset();
    GameObject* c = MakeCanvas("C", 0);
    Image* back = MakeImage("back", c, {0, 0}, {700, 1200});
    back->SetColor(Color::FromRGBA8(230, 240, 250, 255));
    Image* ball = MakeImage("ball", c, {-200, 300});
    ball->SetSprite(std::string("shape:circle"));
    Image* veil = MakeImage("veil", c, {-150, 250}, {200, 200});
    veil->SetColor(Color::FromRGBA8(0, 0, 0, 90));
    GameObject* box = GameObject::Create("box", c);
    box->rectTransform()->SetAnchoredPosition({150, -300});
    box->rectTransform()->sizeDelta = {300, 200};
    box->AddComponent<RectMask2D>();
    Image* inside = MakeImage("inside", box, {0, 0}, {260, 120});
    inside->SetSprite(std::string("shape:star"));
    GameObject* lg = GameObject::Create("label", c);
    lg->rectTransform()->SetAnchoredPosition({0, -50});
    lg->rectTransform()->sizeDelta = {400, 80};
    auto* label = lg->AddComponent<Text>();
    label->SetText("Tap");
    label->fontSize = 40;
    Image* far = MakeImage("far", c, {250, 500}, {60, 60});
    far->SetSprite(std::string("shape:circle"));
    // Over the top of `far`; a spark crosses its bottom, so `far` is redrawn under a clip again and again.
    MakeImage("cap", c, {250, 530}, {80, 30})->SetColor(Color::FromRGBA8(0, 120, 0, 255));
    Image* spark = MakeImage("spark", c, {220, 480}, {10, 10});

    const int W = 270, H = 480;
    Camera::main()->SetScreen(W, H);
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* rk = own ? Renderer::CreateSoftwareRenderer(kept) : SDL_CreateSoftwareRenderer(kept);
    SDL_Renderer* rw = own ? Renderer::CreateSoftwareRenderer(whole) : SDL_CreateSoftwareRenderer(whole);
    ASSERT_TRUE(rk && rw);
    Renderer& R = Renderer::Get();

    struct Step {
      const char* what;
      std::function<void()> make;
      enum { kWhole, kPart, kLarge } drawn;  // how much of the picture needs drawing
    };
    GameObject* added = nullptr;
    const Step steps[] = {
        {"first frame", [] {}, Step::kWhole},
        {"nothing changed", [] {}, Step::kPart},
        {"moved under a translucent veil", [&] { ball->rectTransform()->SetAnchoredPosition({-170, 280}); }, Step::kPart},
        {"two far-apart changes", [&] { ball->SetColor(Color::Red()); far->SetColor(Color::FromRGBA8(40, 80, 200, 255)); }, Step::kPart},
        {"spark 1", [&] { spark->rectTransform()->SetAnchoredPosition({235, 480}); }, Step::kPart},
        {"spark 2", [&] { spark->rectTransform()->SetAnchoredPosition({250, 480}); }, Step::kPart},
        {"spark 3", [&] { spark->rectTransform()->SetAnchoredPosition({265, 480}); }, Step::kPart},
        {"spark 4", [&] { spark->rectTransform()->SetAnchoredPosition({280, 480}); }, Step::kPart},
        {"turned", [&] { ball->transform()->SetLocalEulerAngles({0, 0, 30}); }, Step::kPart},
        {"scaled up", [&] { ball->transform()->SetLocalScale({1.4f, 1.4f, 1}); }, Step::kPart},
        {"moved inside the mask, partly out of it", [&] { inside->rectTransform()->SetAnchoredPosition({90, 40}); }, Step::kPart},
        {"mask moved", [&] { box->rectTransform()->SetAnchoredPosition({120, -320}); }, Step::kPart},
        {"other text", [&] { label->SetText("Hold"); }, Step::kPart},
        {"hidden", [&] { veil->gameObject()->SetActive(false); }, Step::kPart},
        {"shown again", [&] { veil->gameObject()->SetActive(true); }, Step::kPart},
        {"drawn last", [&] { ball->gameObject()->SetAsLastSibling(); }, Step::kPart},
        {"added", [&] { added = MakeImage("added", c, {-250, -500}, {80, 80})->gameObject(); }, Step::kPart},
        {"removed", [&] { GameObject::Destroy(added); World::Get().Step(0.016f, 0.016f); }, Step::kPart},
        {"textures released", [&] { Renderer::ReleaseTextures(rk); }, Step::kWhole},
        {"background colour", [&] { back->SetColor(Color::FromRGBA8(250, 230, 200, 255)); }, Step::kLarge},
        {"clear colour", [&] { R.clearColor = Color::FromRGBA8(10, 20, 30); back->gameObject()->SetActive(false); }, Step::kWhole},
    };
    for (const Step& step : steps) {
      step.make();
      R.FrameSignature(rk);
      Renderer::Area area = R.DrawChanges(rk, false);
      // The software renderer draws a scaled or tinted picture from a copy at its drawn size once it
      // has stayed so for a few frames (the changed parts: at once), which can round a level or two
      // apart from drawing it directly: the whole frame is drawn as a steady screen shows it, a frame
      // drawn in full both ways as a first frame, and such rounding is let through.
      if (step.drawn == Step::kWhole) Renderer::ReleaseTextures(rw);
      for (int i = 0; i < (step.drawn == Step::kWhole ? 1 : 4); ++i) R.Draw(rw);
      SDL_RenderPresent(rk);
      SDL_RenderPresent(rw);
      if (step.drawn == Step::kPart) {
        EXPECT_LT(area.pixels, long(W) * H / 2) << step.what;
      } else if (step.drawn == Step::kWhole) {
        EXPECT_EQ(area.pixels, long(W) * H) << step.what;
      }
      const auto* a = static_cast<const Uint32*>(kept->pixels);
      const auto* b = static_cast<const Uint32*>(whole->pixels);
      int off = 0, firstOff = -1, most = 0;
      for (int i = 0; i < W * H; ++i) {
        int d = 0;
        for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(int((a[i] >> sh) & 255) - int((b[i] >> sh) & 255)));
        most = std::max(most, d);
        if (d > 8 && off++ == 0) firstOff = i;
      }
      EXPECT_EQ(off, 0) << step.what << ": first at " << firstOff % W << "," << firstOff / W << ", most " << most;
    }
    R.clearColor = Color::FromRGBA8(250, 246, 238);
    // A target that lost its picture is drawn in full.
    R.ForgetKeptPicture(rk);
    R.FrameSignature(rk);
    EXPECT_EQ(R.DrawChanges(rk, false).pixels, long(W) * H);
    EXPECT_EQ(R.DrawChanges(rk, true).pixels, long(W) * H) << "asked for in full";
    Renderer::ReleaseTextures(rk);
    Renderer::ReleaseTextures(rw);
    SDL_DestroyRenderer(rk);
    SDL_DestroyRenderer(rw);
    SDL_FreeSurface(kept);
    SDL_FreeSurface(whole);
  }
}
