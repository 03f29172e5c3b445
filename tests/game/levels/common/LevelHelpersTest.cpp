// The helpers levels share: home positions, hidden words and where they are drawn, the title's copy.
#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/HomePositions.h"
#include "game/levels/common/LevelText.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

TEST(HomePositions, CaptureKeepsIndicesAndRestoreSkipsMissingObjects) {
  // The objects are created straight in the shared world without a level host, so the test empties
  // it before and after itself.
  World::Get().Reset();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->transform()->SetLocalPosition({10, 20, 0});
  b->transform()->SetLocalPosition({-5, 7, 0});
  // The empty reference in the middle is the point of the list: it must still take up a slot, here
  // the zero vector at index 1, or B's home would slide from index 2 to 1.
  std::vector<Ref<GameObject>> list{Ref<GameObject>(a), Ref<GameObject>(), Ref<GameObject>(b)};
  std::vector<Vec3> homes = CaptureHomes(list);
  ASSERT_EQ(homes.size(), 3u);
  EXPECT_EQ(homes[0], Vec3(10, 20, 0));
  EXPECT_EQ(homes[1], Vec3());
  EXPECT_EQ(homes[2], Vec3(-5, 7, 0));
  // Both objects are moved away from either home, so the later positions can only come from
  // RestoreHomes.
  a->transform()->SetLocalPosition({300, 300, 0});
  b->transform()->SetLocalPosition({300, 300, 0});
  // Homes belong to list indices, not to objects. With entries 0 and 2 swapped, A lands on B's old
  // place and B on A's, while the empty slot is passed over.
  std::swap(homes[0], homes[2]);  // a shuffled restart
  RestoreHomes(list, homes);
  EXPECT_EQ(a->transform()->localPosition(), Vec3(-5, 7, 0));
  EXPECT_EQ(b->transform()->localPosition(), Vec3(10, 20, 0));
  World::Get().Reset();
}

class HiddenWordScene : public LevelScene {};

TEST_F(HiddenWordScene, FindDrawnWordGivesTheWordsBoxOnItsLineHiddenOrNot) {
  Show<LevelBasePage>(1);
  Text* q = host.level->levelQuestionText.get();
  ASSERT_TRUE(q);
  q->alignment = TextAnchor::MiddleCenter;
  // The hidden word is only transparent and still takes up room in the layout, which is why it can
  // have a box at all.
  q->SetText("Make it\n" + HideWords("STOP", {"STOP"}));
  Rect stop, make;
  ASSERT_TRUE(FindDrawnWord(*q, "STOP", stop));
  ASSERT_TRUE(FindDrawnWord(*q, "Make", make));
  EXPECT_NEAR(stop.center().x, 0, 1.0f) << "a centred line is centred on the label";
  // The y axis points up, so the top of the lower line may reach the bottom of the upper one, with
  // one unit of slack.
  EXPECT_LT(stop.yMax(), make.yMin() + 1.0f) << "the second line lies under the first";
  EXPECT_GT(stop.width, 40.0f);
  EXPECT_NEAR(stop.height, make.height, 1e-3);
  // Both lines are centred and "Make it" is the wider one, so it starts further left.
  EXPECT_LT(make.xMin(), stop.xMin());
  Rect none;
  // A word that is not in the text and an empty word both give false, so callers must check the
  // result before using the box.
  EXPECT_FALSE(FindDrawnWord(*q, "GO", none));
  EXPECT_FALSE(FindDrawnWord(*q, "", none));
}

// Level 30's draggable word stands on the hidden word in every language and screen shape.
TEST(HiddenWordPlacement, Level030sWordStandsOnTheHiddenWordEverywhere) {
  for (const char* lang : {"en", "cn", "pt", "es", "de", "ja"})
    for (int h : {1000, 1334, 1624}) {
      // Six languages and three heights make 18 layouts, and the trace names the failing one.
      SCOPED_TRACE(std::string(lang) + " 750x" + std::to_string(h));
      LevelHost host;
      host.Open(lang, 750, h);
      std::string error;
      ASSERT_TRUE(host.ShowLevel(30, false, error)) << error;
      host.StepFrame();
      Text* q = host.level->levelQuestionText.get();
      Text* word = host.root->Find("Word")->GetComponent<Text>();
      Rect box;
      ASSERT_TRUE(FindDrawnWord(*q, word->text(), box)) << word->text();
      // The box is in the label's own coordinates, so its centre is converted to world space
      // before it is compared with the word's position.
      Vec3 centre = q->transform()->TransformPoint({box.center().x, box.center().y, 0});
      Vec3 at = word->transform()->position();
      EXPECT_NEAR(at.x, centre.x, 1e-3);
      EXPECT_NEAR(at.y, centre.y, 1e-3);
      // The size compared is the one the layout really used, rounded to the nearest whole number:
      // 35.6 becomes 36 and 35.4 becomes 35.
      EXPECT_EQ(word->fontSize, int(q->layout().fontSize + 0.5f));
      // A wrong drop sends it back to that place.
      auto* drag = host.root->Find("Word")->GetComponent<DragMoveEventTrigger>();
      EXPECT_NEAR(drag->GetOriginPos().y, at.y, 1e-3);
      host.Close();
    }
}

TEST_F(HiddenWordScene, TheTitlesCopyShowsTheNumberAndTheTitleKeepsLv) {
  Show<LevelBasePage>(1);
  Text* title = host.level->levelTitleText.get();
  ASSERT_TRUE(title);
  Text* copy = SplitTitleCopy(*host.level, 100);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->gameObject()->parent(), host.root);
  // Each label keeps the full string and makes the other's part transparent. Both therefore lay
  // out alike, and the number in the copy falls exactly on its place in the title.
  EXPECT_EQ(copy->text(), "<color=#00000000>Lv.</color>100");
  EXPECT_EQ(title->text(), "Lv.<color=#00000000>100</color>");
  EXPECT_EQ(copy->rectTransform()->anchoredPosition(), title->rectTransform()->anchoredPosition());
  Vec3 a = copy->transform()->position(), b = title->transform()->position();
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  // The number sits where the title drew it.
  Rect inCopy, inTitle;
  ASSERT_TRUE(FindDrawnWord(*copy, "100", inCopy));
  ASSERT_TRUE(FindDrawnWord(*title, "100", inTitle));
  EXPECT_NEAR(inCopy.center().x, inTitle.center().x, 1e-3);
}

}  // namespace
}  // namespace zn::test
