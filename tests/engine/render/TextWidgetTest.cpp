// Real text labels inside the widget layer: size fitters and layout groups measure them, an input
// field drives them.
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {
namespace {

class TextWidgetTest : public UiScene {
 public:
  void SetUp() override {
    UiScene::SetUp();
    Text::SetLanguage("en");
  }
  Text* Label(GameObject* parent, const std::string& text, Vec2 size, int fontSize = 30) {
    auto* t = Element("Label", parent, {0, 0}, size, false)->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->raycastTarget = false;
    return t;
  }
  // The height of text wrapped at width w, measured independently of the label's caches.
  static float WrappedHeight(const std::string& text, int fontSize, float w) {
    TextSettings s;
    s.fontSize = float(fontSize);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return LayoutText(text, s, {w, 1e9f}, Text::CurrentMetrics()).height;
  }
};

const char* kLong = "A wrapped label grows downwards when its words no longer fit on one line of the panel";

TEST_F(TextWidgetTest, FitterSizesAWrappedLabelToItsLines) {
  Text* t = Label(canvas, kLong, {300, 10});
  auto* fit = t->gameObject()->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Frame();
  RectTransform* r = t->rectTransform();
  float line = Text::CurrentMetrics().LineHeight(30);
  EXPECT_NEAR(r->size().x, 300, 0.01f);
  EXPECT_NEAR(r->size().y, WrappedHeight(kLong, 30, 300), 0.01f);
  EXPECT_GT(r->size().y, 2.5f * line);
  // The whole text is laid out inside the fitted rectangle: nothing truncated.
  EXPECT_TRUE(t->layout().fits);

  // A shorter text shrinks the rectangle at the next layout phase.
  t->SetText("Short");
  Frame();
  EXPECT_NEAR(r->size().y, line, 0.01f);

  // Fitting both axes of an unwrapped label: its widest line, one line per line break.
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  t->SetText("One\nTwo two two");
  Frame();
  EXPECT_NEAR(r->size().x, t->preferredWidth(), 0.01f);
  EXPECT_GT(r->size().x, 100);
  EXPECT_NEAR(r->size().y, 2 * line, 0.01f);
}

// A group sets the label's width first; the label's height must then be measured at that width (it
// started 10 wide, where every word is a line of its own).
TEST_F(TextWidgetTest, ColumnMeasuresLabelsAtTheWidthItGivesThem) {
  GameObject* panel = Element("Panel", canvas, {0, 0}, {400, 10}, false);
  auto* group = panel->AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 20};
  group->spacing = 8;
  group->childForceExpandHeight = false;
  panel->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Text* title = Label(panel, "Tips", {10, 10}, 40);
  title->bold = true;
  Text* body = Label(panel, kLong, {10, 10});
  LayoutRebuilder::ForceRebuild(panel->rectTransform());

  EXPECT_NEAR(body->rectTransform()->size().x, 380, 0.01f);
  float bodyH = WrappedHeight(kLong, 30, 380);
  EXPECT_NEAR(body->rectTransform()->size().y, bodyH, 0.01f);
  EXPECT_LT(bodyH, WrappedHeight(kLong, 30, 10) / 2);
  float titleH = Text::CurrentMetrics(true).LineHeight(40);
  EXPECT_NEAR(title->rectTransform()->size().y, titleH, 0.01f);
  EXPECT_NEAR(panel->rectTransform()->size().y, 20 + titleH + 8 + bodyH + 20, 0.01f);

  // Another language relayouts with its own metrics.
  Text::SetLanguage("de");
  body->SetText("Ein umbrochener Text wird nach unten länger, wenn seine Wörter nicht mehr in eine Zeile passen");
  Frame();
  EXPECT_NEAR(panel->rectTransform()->size().y, 20 + titleH + 8 + WrappedHeight(body->text(), 30, 380) + 20, 0.01f);
}

TEST_F(TextWidgetTest, InputFieldDrivesTextLabels) {
  GameObject* f = Element("Field", canvas, {0, 200}, {400, 80});
  auto* field = f->AddComponent<InputField>();
  Text* label = Label(f, "", {380, 60});
  Text* hint = Label(f, "Your name…", {380, 60});
  hint->SetColor(Color::FromRGBA8(150, 150, 150));
  field->textComponent = label;
  field->placeholder = hint;
  field->caretBlinkRate = 0;  // caret always on
  Frame();
  // Which of the two labels the renderer draws.
  auto drawn = [&](Graphic* g) {
    for (auto& item : Renderer::Get().CollectDrawList())
      if (item.graphic == g) return true;
    return false;
  };
  EXPECT_TRUE(drawn(hint));

  Input::InjectPointerDown(0, Px({0, 200}));
  Frame();
  Input::InjectPointerUp(0, Px({0, 200}));
  Frame();
  ASSERT_TRUE(field->isFocused());
  Input::InjectText("Zoë 🐔");
  Frame();
  EXPECT_EQ(label->text(), "Zoë 🐔|");
  EXPECT_FALSE(drawn(hint));
  EXPECT_TRUE(drawn(label));
  // The label lays the new text out: letters, a space, the emoji and the caret.
  const TextLayoutResult& L = label->layout();
  int emoji = 0;
  for (auto& g : L.glyphs) emoji += g.emoji;
  EXPECT_EQ(emoji, 1);
  EXPECT_GT(L.width, label->fontSize * 2.0f);

  Input::InjectKey(KeyCode::Return, true);
  Input::InjectKey(KeyCode::Return, false);
  Frame(2);
  EXPECT_EQ(label->text(), "Zoë 🐔");
  EXPECT_EQ(field->text(), "Zoë 🐔");
  field->SetText("");
  Frame();
  EXPECT_TRUE(drawn(hint));
  EXPECT_EQ(label->text(), "");
}

}  // namespace
}  // namespace zn::test

namespace zn::test {
namespace {

Sprite::Pixels* RasterOf(Text* t) {
  Mesh mesh;
  t->PopulateMesh(mesh, MeshContext{1, 1});
  return mesh.batches.empty() ? nullptr : mesh.batches[0].pixels;
}

}  // namespace

// A label built again (a level shown anew, or prepared ahead and then shown) takes the raster an
// earlier equal label made; two equal labels on screen at once keep one each, as they always had.
TEST_F(TextWidgetTest, EqualLabelsShareARasterOnlyOneAtATime) {
  Text* a = Label(canvas, "1 kg", {200, 60});
  Sprite::Pixels* first = RasterOf(a);
  ASSERT_NE(first, nullptr);
  GameObject::Destroy(a->gameObject());
  World::Get().FlushDestroyed();
  Text* again = Label(canvas, "1 kg", {200, 60});
  EXPECT_EQ(RasterOf(again), first);
  Text* twin = Label(canvas, "1 kg", {200, 60});
  EXPECT_NE(RasterOf(twin), first);
  // Another text or box is another raster.
  EXPECT_NE(RasterOf(Label(canvas, "2 kg", {200, 60})), first);
  EXPECT_NE(RasterOf(Label(canvas, "1 kg", {260, 60})), first);
}

}  // namespace zn::test
