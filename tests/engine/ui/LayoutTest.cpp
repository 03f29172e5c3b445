/*
 * Checks the vertical, horizontal and grid layout groups by building small trees of elements,
 * running a layout pass and comparing child boxes with sums worked out by hand. Box gives a
 * child's top-left corner in the parent's space, where y grows upwards, so children below a
 * top-edge pivot have negative y. A pass runs at once with ForceRebuild or when a frame is
 * stepped.
 */
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {
namespace {

class LayoutTest : public UiScene {
 public:
  // Top-left corner of a child in its parent's rect space, and its size.
  static Rect Box(GameObject* child) {
    // localPosition is where the pivot lies and rect() is relative to that pivot, so their sum
    // gives the corner. The y returned is the top edge, so don't call yMax() on the result.
    RectTransform* r = child->rectTransform();
    Vec3 p = r->localPosition();
    Rect own = r->rect();
    return {p.x + own.x, p.y + own.yMax(), own.width, own.height};
  }
};

TEST_F(LayoutTest, VerticalGroupWithFitterSizesPanelToText) {
  GameObject* panel = Element("Panel", canvas, {0, 0}, {400, 10}, false);
  RectTransform* pr = panel->rectTransform();
  // With the pivot on the top edge the panel grows downwards, and child y values count from its
  // top.
  pr->pivot = {0.5f, 1};
  auto* group = panel->AddComponent<VerticalLayoutGroup>();
  // Left, right, top, bottom: children get 400 - 10 - 10 = 380 of width.
  group->padding = {10, 10, 20, 30};
  group->spacing = 5;
  group->childForceExpandHeight = false;
  panel->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* title = Element("Title", panel, {0, 0}, {10, 10}, false)->AddComponent<TestLabel>();
  auto* body = Element("Body", panel, {0, 0}, {10, 10}, false)->AddComponent<TestLabel>();
  GameObject* fixed = Element("Fixed", panel, {0, 0}, {10, 10}, false);
  auto* le = fixed->AddComponent<LayoutElement>();
  le->preferredHeightValue = 50;
  title->text = "Tips";
  body->text = std::string(75, 'x');  // 380 wide -> 38 per line -> 2 lines
  LayoutRebuilder::ForceRebuild(pr);
  // 20 + 30 + 5 + 60 + 5 + 50 + 30
  EXPECT_NEAR(pr->size().y, 200, 0.01f);
  Rect b = Box(body->gameObject());
  EXPECT_NEAR(b.width, 380, 0.01f);  // width controlled and expanded
  EXPECT_NEAR(b.height, 60, 0.01f);
  Rect t = Box(title->gameObject());
  EXPECT_NEAR(t.x, -190, 0.01f);  // left padding 10 inside a 400 panel centred on its pivot
  EXPECT_NEAR(t.y, -20, 0.01f);   // below the top padding
  EXPECT_NEAR(b.y, -55, 0.01f);
  EXPECT_NEAR(Box(fixed).y, -120, 0.01f);

  // A longer text changes the size at the next layout phase (or at once with ForceRebuild).
  body->text = std::string(120, 'x');  // 4 lines
  EXPECT_NEAR(pr->size().y, 200, 0.01f);
  Frame();
  // Four lines are 120 high instead of 60, so 200 becomes 260.
  EXPECT_NEAR(pr->size().y, 260, 0.01f);
  // Inactive children leave the layout.
  fixed->SetActive(false);
  Frame();
  // The 50 high element goes together with one spacing of 5: 260 - 55 = 205.
  EXPECT_NEAR(pr->size().y, 205, 0.01f);
}

TEST_F(LayoutTest, HorizontalAlignmentWithoutSizeControl) {
  GameObject* row = Element("Row", canvas, {0, 0}, {300, 100}, false);
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->spacing = 10;
  group->childAlignment = TextAnchor::MiddleCenter;
  GameObject* a = Element("A", row, {0, 0}, {50, 40}, false);
  GameObject* b = Element("B", row, {0, 0}, {70, 20}, false);
  LayoutRebuilder::ForceRebuild(row->rectTransform());
  // 50 + 10 + 70 = 130 centred in 300: starts at -65.
  EXPECT_NEAR(Box(a).x, -65, 0.01f);
  // A's left edge plus its width and one spacing: -65 + 50 + 10 = -5.
  EXPECT_NEAR(Box(b).x, -5, 0.01f);
  EXPECT_NEAR(Box(a).width, 50, 0.01f);
  EXPECT_NEAR(Box(a).y, 20, 0.01f);  // 40 high centred in 100
  EXPECT_NEAR(Box(b).y, 10, 0.01f);
  EXPECT_NEAR(group->preferredWidth(), 130, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
  GameObject* grid = Element("Grid", canvas, {0, 0}, {300, 400}, false);
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Element(std::string(1, char('A' + i)), grid, {0, 0}, {1, 1}, false));
  LayoutRebuilder::ForceRebuild(grid->rectTransform());
  EXPECT_EQ(g->columns(), 2);  // three would need 320
  // The grid's pivot is its centre, so its upper-left corner is at -150, 200. Columns step by 110
  // and rows by 55; cell 4 is in row 2, column 0.
  EXPECT_NEAR(Box(cells[0]).x, -150, 0.01f);
  EXPECT_NEAR(Box(cells[1]).x, -40, 0.01f);
  EXPECT_NEAR(Box(cells[2]).y, 200 - 55, 0.01f);
  EXPECT_NEAR(Box(cells[4]).y, 200 - 110, 0.01f);
  EXPECT_NEAR(Box(cells[4]).width, 100, 0.01f);
  EXPECT_NEAR(g->preferredHeight(), 3 * 50 + 2 * 5, 0.01f);
}

}  // namespace
}  // namespace zn::test
