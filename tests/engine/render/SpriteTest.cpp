#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace zn;

namespace {

TEST(Sprite, ShapesEmojiAndPngsLoadAndCache) {
  struct Case { const char* id; bool ok; int w, h; float border; };
  for (Case c : {Case{"shape:circle", true, 128, 128, 0}, Case{"shape:roundrect:30", true, 62, 62, 31},
                 Case{"shape:roundrect", true, 50, 50, 25}, Case{"shape:star:6", true, 128, 128, 0},
                 Case{"shape:gradient-v:#FF0000:#0000FF", true, 4, 64, 0}, Case{"shape:line", true, 128, 12, 6},
                 Case{"shape:blob", false, 0, 0, 0}, Case{"shape:ring:-1", false, 0, 0, 0},
                 Case{"shape:gradient-v:#XYZ", false, 0, 0, 0}, Case{"emoji:🐔", true, 136, 128, 0},
                 Case{"Textures/does-not-exist", false, 0, 0, 0}}) {
    auto s = Sprite::Load(c.id);
    EXPECT_EQ(s != nullptr, c.ok) << c.id;
    if (!s || !c.ok) continue;
    if (std::string(c.id).rfind("emoji:", 0) != 0) {
      EXPECT_EQ(s->width(), c.w) << c.id;
      EXPECT_EQ(s->height(), c.h) << c.id;
    } else {
      EXPECT_GT(s->width(), 64);
    }
    EXPECT_FLOAT_EQ(s->border().x, c.border) << c.id;
    EXPECT_EQ(Sprite::Load(c.id), s) << "cached";
  }

  // A PNG under the resource root, found with or without its extension.
  auto dir = std::filesystem::temp_directory_path() / ("zn_sprite_root-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Textures");
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(img, nullptr, 0xFF336699);
  ASSERT_EQ(IMG_SavePNG(img, (dir / "Textures/tile.png").string().c_str()), 0);
  SDL_FreeSurface(img);
  std::string old = Sprite::resourceRoot();
  Sprite::SetResourceRoot(dir.string());
  auto png = Sprite::Load("Textures/tile");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 6);
  EXPECT_EQ(png->nativeSize().y, 4);
  EXPECT_NE(Sprite::Load("Textures/tile.png"), nullptr);
  Sprite::SetResourceRoot(old);
}

class ImageMeshTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
};

TEST_F(ImageMeshTest, FillsSlicesAndNativeSize) {
  GameObject* g = GameObject::Create("img");
  g->rectTransform()->sizeDelta = {200, 100};
  auto* img = g->AddComponent<Image>();
  Mesh mesh;
  MeshContext ctx;
  img->PopulateMesh(mesh, ctx);
  EXPECT_EQ(mesh.indices.size(), 6u);  // a plain rectangle without a sprite
  EXPECT_EQ(mesh.batches[0].pixels, nullptr);

  img->SetSprite(std::string("shape:roundrect:20"));
  img->type = ImageType::Sliced;
  mesh.Clear();
  img->PopulateMesh(mesh, ctx);
  EXPECT_EQ(mesh.indices.size(), 54u);  // nine quads
  float minX = 1e9f, maxX = -1e9f;
  for (auto& v : mesh.vertices) { minX = std::min(minX, v.position.x); maxX = std::max(maxX, v.position.x); }
  EXPECT_FLOAT_EQ(minX, -100);
  EXPECT_FLOAT_EQ(maxX, 100);

  // Radial fill of a quarter: a fan whose points stay inside the rectangle and end on the origin side.
  img->SetSprite(std::string("shape:circle"));
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Radial360;
  img->fillOrigin = 2;  // top
  img->fillAmount = 0.25f;
  mesh.Clear();
  img->PopulateMesh(mesh, ctx);
  ASSERT_GE(mesh.vertices.size(), 3u);
  EXPECT_NEAR(mesh.vertices[1].position.x, 0, 1e-3);   // starts straight up
  EXPECT_NEAR(mesh.vertices[1].position.y, 50, 1e-3);
  EXPECT_NEAR(mesh.vertices.back().position.x, 100, 1e-3);  // clockwise a quarter: straight right
  EXPECT_NEAR(mesh.vertices.back().position.y, 0, 1e-3);
  img->fillAmount = 0;
  mesh.Clear();
  img->PopulateMesh(mesh, ctx);
  EXPECT_TRUE(mesh.indices.empty());

  img->SetNativeSize();
  EXPECT_FLOAT_EQ(g->rectTransform()->size().x, 128);
}

TEST_F(ImageMeshTest, ParticlesAreDeterministicAndFinish) {
  auto run = [](int seed) {
    GameObject* g = GameObject::Create("fx");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->seed = seed;
    ps->burst = 10;
    ps->rate = 30;
    ps->loop = false;
    ps->duration = 0.5f;
    ps->lifetime = 0.4f;
    ps->Play();
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) ps->Simulate(1 / 60.f);
    for (auto& p : ps->particles()) xs.push_back(p.pos.x);
    int count = ps->particleCount();
    for (int i = 0; i < 60; ++i) ps->Simulate(1 / 60.f);
    EXPECT_FALSE(ps->isAlive());
    GameObject::Destroy(g);
    return std::make_pair(count, xs);
  };
  auto a = run(3), b = run(3), c = run(4);
  EXPECT_EQ(a.first, 10 + 3);  // burst, then 30/s for 0.1 s
  EXPECT_EQ(a.second, b.second);
  EXPECT_NE(a.second, c.second);
}

// A label whose scale shakes back and forth draws every frame from a raster made once per scale
// step, not a new one each time the step changes; a new text makes new rasters.
TEST_F(ImageMeshTest, LabelRastersStayForTheScalesItShakesThrough) {
  Text::SetLanguage("en");
  GameObject* g = GameObject::Create("label");
  g->rectTransform()->sizeDelta = {200, 60};
  auto* t = g->AddComponent<Text>();
  t->SetText("X 3");
  t->fontSize = 30;
  auto rasterAt = [&](float ppu) -> uint64_t {
    Mesh mesh;
    MeshContext ctx;
    ctx.pixelsPerUnit = ppu;
    t->PopulateMesh(mesh, ctx);
    return mesh.batches.empty() || !mesh.batches[0].pixels ? 0 : mesh.batches[0].pixels->serial;
  };
  const float scales[] = {1.0f, 1.3f, 0.7f, 1.15f, 0.85f};
  std::vector<uint64_t> first;
  for (float s : scales) first.push_back(rasterAt(s));
  for (size_t i = 0; i < first.size(); ++i) {
    ASSERT_NE(first[i], 0u);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(first[i], first[j]) << "each step has its own raster";
  }
  for (int round = 0; round < 3; ++round)
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(rasterAt(scales[i]), first[i]) << scales[i];
  t->SetText("X 2");
  EXPECT_NE(rasterAt(1.0f), first[0]);
  // A text shown lately comes back laid out and drawn as it was (a countdown's digits).
  const int laid = t->layoutCount();
  t->SetText("X 3");
  EXPECT_EQ(rasterAt(0.85f), first[4]);
  EXPECT_EQ(t->layoutCount(), laid);
  EXPECT_NE(rasterAt(1.0f), first[0]) << "only the raster drawn last is kept";
  t->SetText("X 2");
  rasterAt(1.0f);
  EXPECT_EQ(t->layoutCount(), laid);
}

// A picture pulsing through more sizes than a handful keeps a texture per quarter-octave step, so
// the pulse's later rounds rasterise nothing; sizes growing without end stay within a bound.
TEST_F(ImageMeshTest, PictureTexturesStayForAPulseAndStayBounded) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(r, nullptr);
  auto shape = Sprite::Load("shape:circle");
  ASSERT_NE(shape, nullptr);
  Sprite::Pixels* px = shape->pixels();
  auto frame = [&](float scale) {
    Renderer::Get().Draw(r);  // a new frame: textures of earlier frames may go
    return px->Acquire(r, scale);
  };
  std::vector<float> pulse;
  for (int step = -4; step <= 1; ++step) pulse.push_back(StepScale(step));  // six steps
  std::vector<SDL_Texture*> made;
  for (float s : pulse) made.push_back(frame(s));
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(frame(pulse[i]), made[i]) << pulse[i];

  for (float s = 0.1f; s < 8; s *= 1.19f) frame(s);
  long held = 0, largest = 0;
  for (const auto& tex : px->textures) {
    held += tex.pixels;
    largest = std::max(largest, tex.pixels);
  }
  EXPECT_LE(px->textures.size(), 32u);
  EXPECT_LE(held, 5 * largest);
  px->ReleaseFor(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

}  // namespace
