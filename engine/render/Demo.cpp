/*
 * Builds two scenes in code under a given root object. The first is a showcase of drawing features
 * with a particle burst already under way; the second has buttons, a scrolling list and a picture
 * to drag. Small helpers create a placed object and put an image or text on it, and later siblings
 * are drawn over earlier ones, so the order of creation matters. The button listeners share one
 * state object, and Draggable turns pointer events into positions in its parent's plane.
 */
#include "engine/render/Demo.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace zn {

ZN_REGISTER(Draggable)

namespace {

GameObject* Node(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->rectTransform()->SetAnchoredPosition(pos);
  g->rectTransform()->sizeDelta = size;
  return g;
}

// A null sprite name skips SetSprite and leaves the image with whatever it starts with.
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
    // Row centres run from 200 down to -200 in steps of 80. With labels 70 high the outermost
    // edges are at 235, inside the panel's half height of 260.
    auto* t = AddText(Node("Lang", panel, {0, 200 - i * 80.f}, {620, 70}), lines[i], 40, ink, TextAnchor::MiddleLeft);
    t->bestFit = true;
    t->bestFitMinSize = 20;
    t->bestFitMaxSize = 40;
  }

  // Shapes in many colours.
  const char* shapes[] = {"shape:circle", "shape:ring", "shape:star", "shape:tick", "shape:cross", "shape:arrow", "shape:triangle"};
  const Color colours[] = {accent, teal, sun, Color::FromRGBA8(90, 200, 110), Color::FromRGBA8(235, 80, 90), sky,
                           Color::FromRGBA8(170, 110, 230)};
  // Centres run from -300 to 300, and shapes 84 wide at a spacing of 100 leave gaps of 16.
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
  // The face is a child of the card, so it turns with it.
  AddText(Node("Face", card, {0, 0}, {150, 200}), "🃏", 80, Color::White());

  GameObject* barBack = Node("BarBack", root, {0, -470}, {560, 44});
  AddImage(barBack, "shape:roundrect:22", Color::FromRGBA8(230, 222, 214), ImageType::Sliced);
  auto* bar = AddImage(Node("Bar", barBack, {0, 0}, {560, 44}), "shape:roundrect:22", accent, ImageType::Filled);
  // The fill and the "62%" label below are set separately; change both together.
  bar->fillAmount = 0.62f;
  AddText(Node("Pct", barBack, {0, 0}, {560, 44}), "62%", 30, Color::White());

  // Rich text with a hidden word that keeps its place, in a clipped window.
  GameObject* window = Node("Window", root, {0, -570}, {600, 80});
  window->AddComponent<RectMask2D>();
  AddImage(window, "shape:roundrect:18", Color::FromRGBA8(255, 255, 255, 200), ImageType::Sliced);
  AddText(Node("Rich", window, {0, 0}, {600, 80}),
          "Find the <color=#FF8A4C>hidden</color> <color=#00000000>word</color> here", 36, ink);
  // Reaches past the window on purpose to show the clipping: its right edge is at 290 + 45 = 335
  // against a half width of 300, and its top at 30 + 45 = 75 against a half height of 40.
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
  // Moves the effect on by 0.35 seconds after Play, so the scene shows particles in flight without
  // waiting for frames. The settings above must be in place before this.
  ps->Simulate(0.35f);
}

}  // namespace zn

namespace zn {

// ---- the interactive scene ----------------------------------------------------------------------

bool Draggable::LocalPoint(Vec2 screen, Vec2& out) const {
  // Measured in the parent's plane because the object's own plane moves with the drag. Returns
  // false without a parent rectangle, or when the point cannot be projected onto it.
  GameObject* parent = gameObject()->parent();
  RectTransform* plane = parent ? parent->rectTransform() : nullptr;
  return plane && Camera::main()->ScreenPointToLocalPointInRectangle(plane, screen, out);
}

void Draggable::OnBeginDrag(PointerEventData& e) {
  // Held where it was pressed: the drag only begins once the finger has moved a little.
  Vec2 p;
  // On failure dragging_ stays false, so the OnDrag calls that follow do nothing.
  if (!LocalPoint(e.pressPosition, p)) return;
  dragging_ = true;
  // Keeps the pressed spot under the finger. Pressed at (30, 20) with the picture at (10, 5), the
  // grab is (20, 15); a pointer at (100, 50) then puts the picture at (80, 35).
  grab_ = p - rectTransform()->anchoredPosition();
  gameObject()->SetAsLastSibling();  // drawn over everything it passes
  // Catches up at once with the distance the finger covered between the press and the start of the
  // drag.
  OnDrag(e);
}

void Draggable::OnDrag(PointerEventData& e) {
  Vec2 p;
  if (!dragging_ || !LocalPoint(e.position, p)) return;
  Vec2 pos = p - grab_;
  // Keep the centre on the parent's rectangle, so the picture can always be grabbed again.
  if (GameObject* parent = gameObject()->parent(); parent && parent->rectTransform()) {
    Vec2 half = parent->rectTransform()->size() * 0.5f;
    // Limits the centre alone, so up to half the picture may hang over the edge. In a 750 x 1000
    // parent x stays within 375 and y within 500 either way. The range is symmetric about zero,
    // which suits a child anchored at its parent's centre.
    pos = {std::clamp(pos.x, -half.x, half.x), std::clamp(pos.y, -half.y, half.y)};
  }
  rectTransform()->SetAnchoredPosition(pos);
}

void Draggable::OnEndDrag(PointerEventData&) { dragging_ = false; }

namespace {

// Builds the background image first and the label as a child stretched over it. Pass null for
// labelOut when the caller has no use for the label.
Button* MakeButton(const char* name, GameObject* parent, Vec2 pos, Vec2 size, Color c, const char* label, Text** labelOut) {
  GameObject* g = Node(name, parent, pos, size);
  AddImage(g, "shape:roundrect:30", c, ImageType::Sliced);
  auto* b = g->AddComponent<Button>();
  GameObject* l = GameObject::Create("Label", g);
  l->rectTransform()->SetStretch(12, 0, 12, 0);
  Text* t = AddText(l, label, 36, Color::White());
  t->bold = true;
  // The label lies over the button's image and must not catch the presses meant for it.
  t->raycastTarget = false;
  if (labelOut) *labelOut = t;
  return b;
}

// Held by a shared_ptr that the click listeners copy, so it outlives BuildEngineDemo and lasts as
// long as a listener does.
struct DemoState {
  int taps = 0;
  int language = 0;
};

}  // namespace

void BuildEngineDemo(GameObject* root) {
  const Color ink = Color::FromRGBA8(52, 48, 70), accent = Color::FromRGBA8(255, 128, 72), teal = Color::FromRGBA8(40, 166, 160);
  // Static because the language listener reads it after this function has returned. The modulo in
  // that listener must match the number of entries.
  static const char* kLanguages[] = {"en", "cn", "pt", "es", "de", "ja"};
  auto state = std::make_shared<DemoState>();

  GameObject* bg = GameObject::Create("Background", root);
  bg->rectTransform()->SetStretch();
  AddImage(bg, "shape:gradient-v:#E4F1FF:#FFF0E0", Color::White());

  AddText(Node("Title", root, {0, 595}, {700, 110}), "ZEPHYR NOOK", 64, ink)->bold = true;
  AddText(Node("Subtitle", root, {0, 530}, {700, 50}), "Engine demo ✨", 32, ink.WithAlpha(0.75f));

  // Two buttons and what they change.
  Text* count = AddText(Node("TapCount", root, {-175, 365}, {320, 50}), "Taps: 0", 32, ink);
  Button* tap = MakeButton("TapButton", root, {-175, 440}, {320, 100}, accent, "Tap me 👆", nullptr);
  // The state is kept alive by the capture, but the label is a plain pointer: it must exist for as
  // long as the button can be clicked.
  tap->onClick.AddListener([state, count] { count->SetText("Taps: " + std::to_string(++state->taps)); });
  Text* face = AddText(Node("Language", root, {175, 365}, {320, 50}), "Text face: en", 32, ink);
  Text* faceLabel = nullptr;
  Button* lang = MakeButton("LanguageButton", root, {175, 440}, {320, 100}, teal, "Language 🌐", &faceLabel);
  lang->onClick.AddListener([state, face] {
    // Wraps round: from index 5 ("ja") the next is (5 + 1) % 6 = 0 ("en"). The starting index 0
    // matches the label's first text.
    state->language = (state->language + 1) % 6;
    Text::SetLanguage(kLanguages[state->language]);
    face->SetText(std::string("Text face: ") + kLanguages[state->language]);
  });

  // Six languages, each with an emoji.
  GameObject* panel = Node("Languages", root, {0, 170}, {690, 340});
  AddImage(panel, "shape:roundrect:36", Color::White().WithAlpha(0.92f), ImageType::Sliced);
  const char* lines[] = {"Tap the 🐔 to win!", "点击🐔就能过关！", "Toque na 🐔 para vencer!", "¡Toca la 🐔 para ganar!",
                         "Tippe auf das 🐔, um zu gewinnen!", "🐔をタップしてクリア！"};
  for (int i = 0; i < 6; ++i) {
    auto* t = AddText(Node("Line", panel, {0, 135 - i * 54.f}, {640, 52}), lines[i], 34, ink, TextAnchor::MiddleLeft);
    t->bestFit = true;
    t->bestFitMinSize = 18;
    t->bestFitMaxSize = 34;
  }

  // A scrolling list: rows in a column sized to its content, clipped by the view.
  GameObject* view = Node("List", root, {150, -255}, {420, 440});
  AddImage(view, "shape:roundrect:28", Color::White().WithAlpha(0.85f), ImageType::Sliced);
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = GameObject::Create("ListContent", view);
  RectTransform* cr = content->rectTransform();
  // Anchored and pivoted at the top centre of the view, so the column keeps its top edge in place
  // and grows downwards as its height changes.
  cr->anchorMin = cr->anchorMax = {0.5f, 1};
  cr->pivot = {0.5f, 1};
  cr->sizeDelta = {420, 0};
  cr->SetAnchoredPosition({0, 0});
  scroll->content = cr;
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->padding = {14, 14, 14, 14};
  column->spacing = 10;
  column->childForceExpandHeight = false;
  // Supplies the height left at 0 above. The 24 rows of 66, 23 gaps of 10 and padding of 28 add up
  // to 1842, far more than the view's 440, so there is something to scroll.
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  const char* icons[] = {"⭐", "🍎", "🐰", "🎁", "🐔"};
  const Color rows[] = {Color::FromRGBA8(255, 236, 214), Color::FromRGBA8(222, 240, 255)};
  for (int i = 0; i < 24; ++i) {
    GameObject* row = GameObject::Create("Row", content);
    AddImage(row, "shape:roundrect:18", rows[i % 2], ImageType::Sliced);
    // The row's height comes from here, as no size is set on its rectangle.
    row->AddComponent<LayoutElement>()->preferredHeightValue = 66;
    GameObject* l = GameObject::Create("Label", row);
    l->rectTransform()->SetStretch(20, 0, 20, 0);
    // Icons repeat after five rows while the numbers count from 1, so the sixth row is a star with
    // "Row 6". The joined string is a temporary that lives until AddText returns.
    Text* t = AddText(l, (std::string(icons[i % 5]) + "  Row " + std::to_string(i + 1)).c_str(), 32, ink, TextAnchor::MiddleLeft);
    t->raycastTarget = false;
  }

  AddText(Node("Hint", root, {0, -560}, {700, 90}), "Tap the buttons, scroll the list, drag the chick.\nF1 shows the desktop simulators.",
          26, ink.WithAlpha(0.8f));

  // The draggable picture, last so it is drawn over the list.
  AddText(Node("Caption", root, {-230, -375}, {260, 50}), "Drag me", 30, ink);
  GameObject* pic = Node("Picture", root, {-230, -245}, {190, 190});
  AddImage(pic, "emoji:🐔", Color::White())->preserveAspect = true;
  // The picture's parent is the root, so it can be dragged across the whole scene, and starting a
  // drag brings it to the front.
  pic->AddComponent<Draggable>();
}

}  // namespace zn
