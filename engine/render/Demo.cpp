#include "engine/render/Demo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"

namespace zn {

namespace {

GameObject* Node(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->rectTransform()->SetAnchoredPosition(pos);
  g->rectTransform()->sizeDelta = size;
  return g;
}

Image* AddImage(GameObject* g, const char* sprite, Color c, ImageType type = ImageType::Simple) {
  auto* img = g->AddComponent<Image>();
  if (sprite) img->SetSprite(std::string(sprite));
  img->SetColor(c);
  img->type = type;
  return img;
}

Text* AddText(GameObject* g, const char* text, int size, Color c, TextAnchor a = TextAnchor::MiddleCenter) {
  auto* t = g->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->SetColor(c);
  t->alignment = a;
  return t;
}

}  // namespace

void BuildRenderDemo(GameObject* root) {
  const Color ink = Color::FromRGBA8(60, 52, 72), accent = Color::FromRGBA8(255, 138, 76), teal = Color::FromRGBA8(64, 178, 170);
  const Color sky = Color::FromRGBA8(120, 170, 255), sun = Color::FromRGBA8(255, 200, 60);

  GameObject* bg = GameObject::Create("Background", root);
  bg->rectTransform()->SetStretch();
  AddImage(bg, "shape:gradient-v:#FFF3D6:#FFE0EC", Color::White());

  auto* title = AddText(Node("Title", root, {0, 560}, {700, 110}), "ZEPHYR NOOK", 72, ink);
  title->bold = true;

  // Six languages on soft panels.
  GameObject* panel = Node("Panel", root, {0, 215}, {660, 520});
  AddImage(panel, "shape:roundrect:36", Color::White(), ImageType::Sliced);
  const char* lines[] = {"Tap the 🐔 to win!", "点击🐔就能过关！", "Toque na 🐔 para vencer!", "¡Toca la 🐔 para ganar!",
                         "Tippe auf das 🐔, um zu gewinnen!", "🐔をタップしてクリア！"};
  for (int i = 0; i < 6; ++i) {
    auto* t = AddText(Node("Lang", panel, {0, 200 - i * 80.f}, {620, 70}), lines[i], 40, ink, TextAnchor::MiddleLeft);
    t->bestFit = true;
    t->bestFitMinSize = 20;
    t->bestFitMaxSize = 40;
  }

  // Shapes in many colours.
  const char* shapes[] = {"shape:circle", "shape:ring", "shape:star", "shape:tick", "shape:cross", "shape:arrow", "shape:triangle"};
  const Color colours[] = {accent, teal, sun, Color::FromRGBA8(90, 200, 110), Color::FromRGBA8(235, 80, 90), sky,
                           Color::FromRGBA8(170, 110, 230)};
  for (int i = 0; i < 7; ++i) AddImage(Node("Shape", root, {-300 + i * 100.f, -110}, {84, 84}), shapes[i], colours[i]);

  // Emoji picture, fills, a turned card, a mirrored arrow.
  AddImage(Node("Chick", root, {-240, -300}, {200, 200}), "emoji:🐔", Color::White())->preserveAspect = true;
  auto* radial = AddImage(Node("Radial", root, {-20, -300}, {170, 170}), "shape:circle", teal, ImageType::Filled);
  radial->fillMethod = FillMethod::Radial360;
  radial->fillOrigin = 2;
  radial->fillAmount = 0.7f;
  GameObject* card = Node("Card", root, {200, -300}, {150, 200});
  AddImage(card, "shape:roundrect:20", sky, ImageType::Sliced);
  card->transform()->SetLocalRotation(Quat::Euler(0, 55, 0));
  AddText(Node("Face", card, {0, 0}, {150, 200}), "🃏", 80, Color::White());

  GameObject* barBack = Node("BarBack", root, {0, -470}, {560, 44});
  AddImage(barBack, "shape:roundrect:22", Color::FromRGBA8(230, 222, 214), ImageType::Sliced);
  auto* bar = AddImage(Node("Bar", barBack, {0, 0}, {560, 44}), "shape:roundrect:22", accent, ImageType::Filled);
  bar->fillAmount = 0.62f;
  AddText(Node("Pct", barBack, {0, 0}, {560, 44}), "62%", 30, Color::White());

  // Rich text with a hidden word that keeps its place, in a clipped window.
  GameObject* window = Node("Window", root, {0, -570}, {600, 80});
  window->AddComponent<RectMask2D>();
  AddImage(window, "shape:roundrect:18", Color::FromRGBA8(255, 255, 255, 200), ImageType::Sliced);
  AddText(Node("Rich", window, {0, 0}, {600, 80}),
          "Find the <color=#FF8A4C>hidden</color> <color=#00000000>word</color> here", 36, ink);
  AddImage(Node("Peek", window, {290, 30}, {90, 90}), "shape:star", sun);

  GameObject* fx = Node("Sparkles", root, {0, -40}, {10, 10});
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->seed = 7;
  ps->burst = 24;
  ps->rate = 0;
  ps->loop = false;
  ps->spread = 80;
  ps->speed = 260;
  ps->gravity = {0, -200};
  ps->sprite = Sprite::Load("shape:star");
  ps->SetColor(sun);
  ps->Play();
  ps->Simulate(0.35f);
}

}  // namespace zn
