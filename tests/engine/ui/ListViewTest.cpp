#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {
namespace {

// Marks a row with the index the factory gave it.
class RowTag : public Component {
  ZN_COMPONENT(RowTag, Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
  int index = -1;
  int fills = 0;
};
ZN_REGISTER(RowTag)

// A level-select-like list: a header row (200 high) then rows of 368, 151 rows, 1000 view.
class ListViewTest : public UiScene {
 public:
  void SetUp() override {
    UiScene::SetUp();
    GameObject* v = Element("List", canvas, {0, 0}, {750, 1000}, true);
    v->AddComponent<RectMask2D>();
    scroll = v->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* c = Element("Content", v, {0, 0}, {750, 0}, false);
    scroll->content = c->rectTransform();
    list = v->AddComponent<ListView>();
    list->itemMaker = [this](const std::string& name, GameObject* parent) {
      GameObject* g = GameObject::Create(name, parent);
      g->rectTransform()->sizeDelta = {750, 100};
      g->AddComponent<TestGraphic>();
      g->AddComponent<RowTag>();
      ++made[name];
      return g;
    };
    factory = [](ListView& lv, int row) -> GameObject* {
      if (row < 0) return nullptr;
      GameObject* g = lv.NewListViewItem(row == 0 ? "Header" : "Row");
      g->rectTransform()->sizeDelta = {750, row == 0 ? 200.0f : 368.0f};
      auto* tag = g->GetComponent<RowTag>();
      tag->index = row;
      ++tag->fills;
      return g;
    };
  }
  std::vector<int> ShownRows() {
    std::vector<int> rows;
    for (int r = 0; r < list->rowCount(); ++r)
      if (GameObject* g = list->ShownItem(r)) {
        rows.push_back(r);
        EXPECT_EQ(g->GetComponent<RowTag>()->index, r);
      }
    return rows;
  }
  float TopOf(int row) {  // layout y of a shown row's top edge, relative to the view's top
    GameObject* g = list->ShownItem(row);
    Vec3 corners[4];
    g->rectTransform()->GetWorldCorners(corners);
    return 500 - corners[1].y * 100;
  }
  ScrollRect* scroll = nullptr;
  ListView* list = nullptr;
  ListView::Factory factory;
  std::map<std::string, int> made;
};

TEST_F(ListViewTest, ShowsOnlyVisibleRowsWithVariableHeights) {
  list->Init(152, factory);
  // 200 + 368 + 368 = 936 < 1000: rows 0..3 are visible.
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_NEAR(scroll->content->size().y, 200 + 151 * 368.0f, 0.5f);
  EXPECT_NEAR(TopOf(0), 0, 0.01f);
  EXPECT_NEAR(TopOf(1), 200, 0.01f);
  EXPECT_NEAR(TopOf(3), 936, 0.01f);
}

TEST_F(ListViewTest, ScrollingRecyclesRowsInsteadOfMakingNew) {
  list->Init(152, factory);
  Frame();
  int before = list->createdCount();
  // Scroll through the whole list a page at a time.
  for (float y = 0; y < 200 + 151 * 368.0f - 1000; y += 500) {
    scroll->content->SetAnchoredPosition({0, y});
    Frame();
    std::vector<int> rows = ShownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.size(), 5u);
  }
  EXPECT_LE(list->createdCount(), before + 2);  // a handful of row objects serve 152 rows
  EXPECT_EQ(made["Header"], 1);
  EXPECT_GT(list->pooledCount(), 0);
  // Back to the top: the header comes back out of its own pool.
  list->Reset();
  EXPECT_EQ(ShownRows().front(), 0);
  EXPECT_EQ(made["Header"], 1);
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ListViewTest, MoveToRowWithOffsetAndRefresh) {
  list->Init(152, factory);
  list->MoveToRow(50, 500);
  ASSERT_NE(list->ShownItem(50), nullptr);
  EXPECT_NEAR(TopOf(50), 500, 0.5f);
  // The last rows cannot come below the bottom: clamped to the end of the content.
  list->MoveToRow(151, 0);
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 200 + 151 * 368.0f - 1000, 0.5f);
  ASSERT_NE(list->ShownItem(151), nullptr);
  // Refresh calls the factory again for exactly the shown rows.
  std::vector<int> shown = ShownRows();
  std::vector<int> fillsBefore;
  for (int r : shown) fillsBefore.push_back(list->ShownItem(r)->GetComponent<RowTag>()->fills);
  int createdBefore = list->createdCount();
  list->RefreshShownItems();
  EXPECT_EQ(ShownRows(), shown);
  EXPECT_EQ(list->createdCount(), createdBefore);
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(list->ShownItem(shown[i])->GetComponent<RowTag>()->fills, 0);
}

TEST_F(ListViewTest, RowsTakeTaps) {
  list->Init(10, factory);
  Frame();
  // Row 2 spans 568..936 below the top: tap its middle.
  Input::InjectPointerDown(0, Px({0, 500 - 752}));
  Frame();
  const PointerEventData* p = EventSystem::Get().GetPointerData(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->pointerCurrentRaycast.gameObject.get(), list->ShownItem(2));
  Input::InjectPointerUp(0, Px({0, 500 - 752}));
  Frame();
}

}  // namespace
}  // namespace zn::test
