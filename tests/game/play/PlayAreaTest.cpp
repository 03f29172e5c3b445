// The frame's play area: design positions drawn for 750x1334 land where the band maps them on every
// screen height, before any level component sees them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/play/PlayArea.h"

using namespace zn;

namespace {

// Records where its object's children stand when it is created (as a level takes home positions).
class HomeRecorder : public Component {
  ZN_COMPONENT(HomeRecorder, Component)
 public:
  std::vector<Vec2> homes;
  void Awake() override {
    for (int i = 0; i < gameObject()->childCount(); ++i)
      homes.push_back(gameObject()->GetChild(i)->rectTransform()->anchoredPosition());
  }
};
ZN_REGISTER(HomeRecorder)

const char* kLevel = R"({"base": "Main/LevelFrame", "name": "Level999",
  "components": [{"type": "HomeRecorder"}],
  "children": [
    {"name": "Top", "rect": {"pos": [-100, 290], "size": [100, 100]}},
    {"name": "Bottom", "rect": {"pos": [0, -440], "size": [100, 100]}},
    {"name": "Ground", "rect": {"anchor": "bottom", "pos": [0, 40], "size": [750, 80]}},
    {"name": "Still", "rect": {"anchor": "center", "pos": [0, 900], "size": [50, 50]}},
    {"name": "Tall", "rect": {"pos": [0, -75], "size": [700, 730]},
     "children": [{"name": "Up", "rect": {"pos": [0, 365], "size": [10, 10]}},
                  {"name": "Fixed", "rect": {"anchor": "top", "pos": [0, -20], "size": [10, 10]}}]}]})";

class PlayAreaTest : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Resources::SetRoot(ZN_SOURCE_DIR "/resources");
  }
  void TearDown() override { World::Get().Reset(); }

  GameObject* Open(float height) {
    std::vector<ResourceError> errors;
    auto t = Resources::ParseTemplate(kLevel, "Levels/Test/999", errors);
    EXPECT_TRUE(t && errors.empty());
    GameObject* screen = GameObject::Create("Screen");
    screen->rectTransform()->sizeDelta = {750, height};
    return Instantiate(t, screen);
  }
  static float Y(GameObject* root, const char* path) { return root->Find(path)->transform()->localPosition().y; }
};

// The band's ends on the short screen, and a line through them elsewhere.
float Expected(float designY, float height) {
  const float onShort = -455 + (140.0f + 455) / (290 + 440) * (designY + 440);
  return designY + (designY - onShort) * (height - 1334) / (1334 - 1000);
}

TEST_P(PlayAreaTest, DesignPositionsFollowTheBandAndAnchoredObjectsStayPut) {
  const float h = GetParam();
  GameObject* root = Open(h);
  EXPECT_NEAR(Y(root, "Top"), Expected(290, h), 0.01);
  EXPECT_NEAR(Y(root, "Bottom"), Expected(-440, h), 0.01);
  if (h == 1000) {
    EXPECT_NEAR(Y(root, "Top"), 140, 0.01);
    EXPECT_NEAR(Y(root, "Bottom"), -455, 0.01);
  }
  EXPECT_NEAR(root->Find("Top")->transform()->localPosition().x, -100, 1e-3);
  EXPECT_NEAR(Y(root, "Ground"), -h / 2 + 40, 0.01);
  EXPECT_NEAR(Y(root, "Still"), 900, 0.01);
  // A tall picture stretches between its mapped edges; its child keeps its share of the height.
  RectTransform* tall = root->Find("Tall")->rectTransform();
  const float bottom = Expected(-440, h), top = Expected(290, h);
  EXPECT_NEAR(tall->size().y, top - bottom, 0.01);
  EXPECT_NEAR(Y(root, "Tall"), (top + bottom) / 2, 0.01);
  EXPECT_NEAR(Y(root, "Tall/Up"), (top - bottom) / 2, 0.01);
  EXPECT_NEAR(Y(root, "Tall/Fixed"), (top - bottom) / 2 - 20, 0.01);
  // Paths are the authored ones: no container was put in between.
  EXPECT_EQ(root->Find("Tall")->parent(), root);
  // Placed objects keep the centre anchor: their anchored positions are their local positions.
  EXPECT_NEAR(root->Find("Top")->rectTransform()->anchoredPosition().y, Y(root, "Top"), 1e-3);
  EXPECT_NEAR(root->Find("Bottom")->rectTransform()->anchoredPosition().y, Y(root, "Bottom"), 1e-3);
}

TEST_P(PlayAreaTest, AScreenThatChangesHeightMovesPlacedObjectsByTheirMappingKeepingADrag) {
  const float h = GetParam();
  GameObject* root = Open(h);
  RectTransform* top = root->Find("Top")->rectTransform();
  top->SetAnchoredPosition(top->anchoredPosition() + Vec2{0, 25});  // dragged a little
  root->parent()->rectTransform()->sizeDelta = {750, 1624};
  World::Get().Step(1.0f / 60, 1.0 / 60);
  EXPECT_NEAR(Y(root, "Top"), Expected(290, 1624) + 25, 0.01);
  EXPECT_NEAR(Y(root, "Bottom"), Expected(-440, 1624), 0.01);
  EXPECT_NEAR(root->Find("Tall")->rectTransform()->size().y, Expected(290, 1624) - Expected(-440, 1624), 0.01);
  EXPECT_NEAR(Y(root, "Tall/Up"), (Expected(290, 1624) - Expected(-440, 1624)) / 2, 0.01);
}

TEST_P(PlayAreaTest, LevelsRecordTheirHomesAfterThePlacement) {
  GameObject* root = Open(GetParam());
  auto* rec = root->GetComponent<HomeRecorder>();
  ASSERT_TRUE(rec);
  for (int i = 0; i < root->childCount(); ++i)
    EXPECT_EQ(rec->homes[i], root->GetChild(i)->rectTransform()->anchoredPosition()) << root->GetChild(i)->name();
  // A live copy of a placed level is not placed twice.
  GameObject* copy = Instantiate(root, root->parent());
  EXPECT_NEAR(Y(copy, "Top"), Y(root, "Top"), 1e-3);
  EXPECT_NEAR(copy->Find("Tall")->rectTransform()->size().y, root->Find("Tall")->rectTransform()->size().y, 1e-3);
}

// A fitted band (a mini-game) keeps its distances: on a short screen it shrinks evenly into the band's
// place, on the design height and taller screens it stays as drawn.
TEST_P(PlayAreaTest, AFittedBandShrinksEvenlyOnShortScreensAndStaysAsDrawnOnTallOnes) {
  const float h = GetParam();
  std::string fitted = kLevel;
  fitted.replace(fitted.find("[{\"type\": \"HomeRecorder\"}]"), std::string("[{\"type\": \"HomeRecorder\"}]").size(),
                 "[{\"type\": \"PlayArea\", \"fit\": true}, {\"type\": \"HomeRecorder\"}]");
  std::vector<ResourceError> errors;
  auto t = Resources::ParseTemplate(fitted, "Levels/Test/998", errors);
  ASSERT_TRUE(t && errors.empty());
  GameObject* screen = GameObject::Create("Screen");
  screen->rectTransform()->sizeDelta = {750, h};
  GameObject* root = Instantiate(t, screen);
  const float s = h < 1334 ? (140.0f + 455) / (290 + 440) : 1;
  EXPECT_NEAR(PlayArea::FitScale(h), s, 1e-4);
  if (h == 1000) {
    EXPECT_NEAR(Y(root, "Top"), 140, 0.01) << "the band's top lands where the question ends";
    EXPECT_NEAR(Y(root, "Bottom"), -455, 0.01);
  } else {
    EXPECT_NEAR(Y(root, "Top"), 290, 0.01);
    EXPECT_NEAR(Y(root, "Bottom"), -440, 0.01);
  }
  EXPECT_NEAR(root->Find("Top")->transform()->localPosition().x, -100 * s, 1e-3);
  EXPECT_NEAR(root->Find("Top")->transform()->localScale().x, s, 1e-4);
  // Nothing stretches; a tall picture and its children shrink with the rest.
  EXPECT_NEAR(root->Find("Tall")->rectTransform()->size().y, 730, 0.01);
  EXPECT_NEAR(Y(root, "Tall/Up"), 365, 0.01);
  EXPECT_NEAR(root->Find("Tall")->transform()->localScale().y, s, 1e-4);
  // Anchored objects stay put; homes are the placed positions.
  EXPECT_NEAR(Y(root, "Ground"), -h / 2 + 40, 0.01);
  EXPECT_NEAR(Y(root, "Still"), 900, 0.01);
  auto* rec = root->GetComponent<HomeRecorder>();
  ASSERT_TRUE(rec);
  for (int i = 0; i < root->childCount(); ++i)
    EXPECT_EQ(rec->homes[i], root->GetChild(i)->rectTransform()->anchoredPosition()) << root->GetChild(i)->name();
  // Placed once: the game's recorded world points stay true when the window changes height later.
  const Vec3 before = root->Find("Top")->transform()->position();
  screen->rectTransform()->sizeDelta = {750, h == 1000 ? 1334.0f : 1000.0f};
  World::Get().Step(1.0f / 60, 1.0 / 60);
  EXPECT_EQ(root->Find("Top")->transform()->position(), before);
}

INSTANTIATE_TEST_SUITE_P(Heights, PlayAreaTest, ::testing::Values(1000.0f, 1334.0f, 1624.0f));

}  // namespace
