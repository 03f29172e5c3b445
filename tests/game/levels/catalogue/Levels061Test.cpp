// The rules of levels 61-90 that a walkthrough does not reach: restarts, exact limits, the device
// clock and odd cases.
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/framework/time/DateTime.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/PressTriggers.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/catalogue/Level062.h"
#include "game/levels/catalogue/Level065.h"
#include "game/levels/catalogue/Level069.h"
#include "game/levels/catalogue/Level067.h"
#include "game/levels/catalogue/Level073.h"
#include "game/levels/catalogue/Level074.h"
#include "game/levels/catalogue/Level075.h"
#include "game/levels/catalogue/Level077.h"
#include "game/levels/catalogue/Level078.h"
#include "game/levels/catalogue/Level079.h"
#include "game/levels/catalogue/Level080.h"
#include "game/levels/catalogue/Level081.h"
#include "game/levels/catalogue/Level083.h"
#include "game/levels/catalogue/Level086.h"
#include "game/levels/catalogue/Level087.h"
#include "game/levels/catalogue/Level090.h"
#include "game/levels/common/DigitKeys.h"
#include "game/levels/common/ScaledOverlap.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels061 = LevelScene;

// This test builds its boxes straight in the world without a level host, so it resets the world
// before it starts and again at the end.
TEST(ScaledOverlapTest, BoxesGrowWithTheirScalesUnlessLeftUnscaled) {
  World::Get().Reset();
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<RectTransform>();
  // Each box hangs directly under the same unscaled root, so positions and sizes can be compared
  // as plain numbers.
  auto make = [&](Vec2 pos, Vec2 size, float scale) {
    GameObject* g = GameObject::Create("Box", root);
    RectTransform* r = g->AddComponent<RectTransform>();
    r->sizeDelta = size;
    r->SetLocalPosition({pos, 0});
    r->SetLocalScale({scale, scale, 1});
    return r;
  };
  RectTransform* fire = make({0, 0}, {100, 100}, 3);  // 300 wide when scaled
  RectTransform* far = make({170, 0}, {60, 60}, 1);
  // The far box starts at 170 - 30 = 140. The fire reaches 150 at scale 3, so they overlap, but
  // only 50 when its scale is ignored.
  EXPECT_TRUE(ScaledOverlap(fire, far));
  EXPECT_FALSE(ScaledOverlap(fire, far, /*scaleA=*/false));
  RectTransform* shrunk = make({70, 0}, {100, 100}, 0.2f);  // 20 wide: reaches 80
  // The plain box reaches 50. The shrunk one starts at 70 - 10 = 60 when its scale counts, and at
  // 70 - 50 = 20 when it does not, so the last flag alone turns the answer around.
  EXPECT_FALSE(ScaledOverlap(make({0, 0}, {100, 100}, 1), shrunk, true, true));
  EXPECT_TRUE(ScaledOverlap(make({0, 0}, {100, 100}, 1), shrunk, true, false));
  EXPECT_FALSE(ScaledOverlap(fire, nullptr));
  World::Get().Reset();
}

// The page on this level is exactly a LevelBasePage, and Level061 sits on the same object as a
// separate component.
TEST_F(Levels061, Level061IsAPlainComponentBesideTheLevelComponent) {
  auto* page = Show<LevelBasePage>(61);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Type().name, "LevelBasePage");
  int plain = 0;
  // The name alone would also count a Level061 derived from the page, so the cast filters that
  // out.
  for (auto& c : host.root->components())
    plain += c->Type().name == "Level061" && !dynamic_cast<LevelBasePage*>(c.get());
  EXPECT_EQ(plain, 1);
}

TEST_F(Levels061, Level062QuestionBurntAtSevenWinsAndRestartPutsEverythingBack) {
  auto* l = Show<Level062>(62);
  ASSERT_NE(l, nullptr);
  Run("drag Match to Paper\ntap Match\n");
  ASSERT_TRUE(l->isOnFire);
  EXPECT_NEAR(l->images[3]->transform()->localScale().x, 0.4f, 1e-4f);
  Run("drag Log to Paper\ndrag Teddy to Paper\ndrag Chair to Paper\ndrag Box to Paper\ndrag Roll to Paper\nwait 0.4\n");
  // One for the lighting and five for the pictures. The fire starts at 0.4 and grows five times,
  // to about 0.995.
  EXPECT_EQ(l->fireCount, 6);
  EXPECT_NEAR(l->images[3]->transform()->localScale().x, 0.4f * 1.2f * 1.2f * 1.2f * 1.2f * 1.2f, 1e-3f);
  l->Refresh();
  EXPECT_EQ(l->fireCount, 0);
  EXPECT_FALSE(l->isOnFire || l->canFire);
  for (size_t i = 0; i < l->images.size(); ++i) {
    EXPECT_TRUE(l->images[i]->gameObject()->activeSelf()) << i;
    EXPECT_EQ(l->images[i]->transform()->localPosition(), l->positons[i]) << i;
  }
  EXPECT_EQ(l->images[3]->sprite, l->paper);
  // The picture is paper again, so its scale has to return to 1 and not to the 0.4 the fire starts
  // with.
  EXPECT_EQ(l->images[3]->transform()->localScale().x, 1.f);
  // Seven counted (the lighting and six pictures), then the question: more than seven wins.
  Run("drag Match to Paper\ntap Match\n");
  Run("drag Log to Paper\ndrag Teddy to Paper\ndrag Chair to Paper\ndrag Box to Paper\ndrag Roll to Paper\n"
      "drag Tree to Paper\nwait 0.4\nexpect not-won\n");
  EXPECT_EQ(l->fireCount, 7);
  Run("drag ContentName to Paper\nexpect won\n");
  EXPECT_FALSE(l->levelQuestionText->gameObject()->activeSelf());
}

// Dropping the question on unlit paper is ignored: it stays visible, is not counted and is no
// error.
TEST_F(Levels061, Level062TheQuestionBeforeTheFireDoesNotBurn) {
  auto* l = Show<Level062>(62);
  ASSERT_NE(l, nullptr);
  Run("drag ContentName to Paper\nexpect errors 0\n");
  EXPECT_TRUE(l->levelQuestionText->gameObject()->activeSelf());
  EXPECT_EQ(l->fireCount, 0);
}

// A miss counts its error at once and the word glides home within 0.4 s. A hit wins only after the
// word has settled, so the script expects no win right after the drop and a win 0.6 s later.
TEST_F(Levels061, WordDropMissGlidesHomeAndHitSettlesAtTheTargetPlusOffset) {
  auto* l = Show<Level069>(69);
  ASSERT_NE(l, nullptr);
  DragMoveEventTrigger* word = l->dragMoves[0].get();
  const Vec3 home = word->transform()->position();
  Run("drag Word to Camera\nexpect errors 1\nwait 0.4\n");
  EXPECT_NEAR(Vec3::Distance(word->transform()->position(), home), 0.f, 1e-3f);
  // The offset is changed before the drop so that landing on the target plus the offset can be
  // told apart from landing on the target itself.
  l->endOffset = {10, -20, 0};
  Run("drag Word to Frame\nexpect not-won\nwait 0.6\nexpect won\nexpect errors 1\n");
  EXPECT_EQ(word->transform()->localPosition(), l->frame->localPosition() + l->endOffset);
}

// Restart has to reset both the stored number and the text the player sees, so both are checked.
TEST_F(Levels061, Level065StartsAndRestartsAtFour) {
  auto* l = Show<Level065>(65);
  ASSERT_NE(l, nullptr);
  Run("tap Picker/plus\nexpect text Picker/numbg/Text \"5\"\n");
  l->Refresh();
  EXPECT_EQ(l->_num, 4);
  Run("expect text Picker/numbg/Text \"4\"\n");
}

// The four digits are read as hours and minutes. For 14:05 the entries 1404, 1405 and 1406 win,
// while 1403 and 1407 miss by two minutes. The twelve-hour form 0205 fails, and so does an entry
// of three digits.
TEST(Level067Time, MinuteWithinOneEitherWayAndTheHourExactly) {
  struct Case {
    std::vector<int> nums;
    int hour, minute;
    bool win;
  };
  for (const Case& c : {Case{{1, 4, 0, 4}, 14, 5, true}, Case{{1, 4, 0, 6}, 14, 5, true},
                        Case{{1, 4, 0, 5}, 14, 5, true},
                        Case{{1, 4, 0, 7}, 14, 5, false}, Case{{1, 4, 0, 3}, 14, 5, false},
                        Case{{0, 2, 0, 5}, 14, 5, false}, Case{{1, 4, 0}, 14, 5, false},
                        // No wrap across the hour: the rule compares hours exactly.
                        Case{{1, 4, 5, 9}, 15, 0, false}, Case{{0, 0, 0, 0}, 0, 0, true},
                        Case{{2, 3, 5, 9}, 23, 59, true}}) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
    EXPECT_EQ(Level067::TimeMatches(c.nums, c.hour, c.minute), c.win);
  }
}

TEST_F(Levels061, Level067TheDeviceClockTypedInWins) {
  auto* l = Show<Level067>(67);
  ASSERT_NE(l, nullptr);
  // Typed from the clock now; retried if the hour turned over between reading and checking.
  for (int attempt = 0; attempt < 3 && !l->isLevelComplete; ++attempt) {
    CivilTime now = DateTime::Now().Fields();
    // Splitting by ten keeps the leading zeros, so 9:05 is typed as 0, 9, 0, 5.
    const int d[] = {now.hour / 10, now.hour % 10, now.minute / 10, now.minute % 10};
    std::string s;
    for (int k : d) s += "tap Keys/" + std::to_string(k) + "\n";
    std::string log;
    host.Run(s + "tap Keys/OK\n", log);
  }
  EXPECT_TRUE(l->isLevelComplete);
}

// The left swipe shows Mama, but the win comes later. The restart falls in between, so it has to
// cancel the pending win as well as put the door back.
TEST_F(Levels061, Level073RestartCancelsMothersArrival) {
  auto* l = Show<Level073>(73);
  ASSERT_NE(l, nullptr);
  Run("swipe Door left\nexpect active Mama\n");
  l->Refresh();
  Run("wait 0.8\nexpect not-won\nexpect inactive Mama\nexpect active Door\n");
  // A right swipe and then an up swipe are two gestures, neither of them to the left.
  Run("swipe Door right\nswipe Door up\nwait 0.8\nexpect not-won\n");
}

// Only the sideways distance is varied; the cherry stays 60 above the cake. Ten units to either
// side is too far, and 9.9 is near enough.
TEST_F(Levels061, Level074StackedMeansLessThanTenAcross) {
  auto* l = Show<Level074>(74);
  ASSERT_NE(l, nullptr);
  Transform* cherry = l->images[0]->transform();
  const Vec3 cake = l->images[1]->transform()->localPosition();
  // The cherry is placed directly and the end of the drag is called by hand, which gives exact
  // distances without a pointer path. The winning drop has to come last, because a completed level
  // would make the later checks for no win fail.
  auto drop = [&](float dx) {
    cherry->SetLocalPosition(cake + Vec3{dx, 60, 0});
    l->images[0]->GetComponent<DragMove>()->onDragEnd();
    return l->isLevelComplete;
  };
  EXPECT_FALSE(drop(10));
  EXPECT_FALSE(drop(-10));
  EXPECT_TRUE(drop(9.9f));
}

// A wrong entry counts an error and clears the screen to 0, so the next number starts afresh.
TEST_F(Levels061, Level075LeadingZeroWinsNineThousandNinetyDoesNotAndLongNumbersStop) {
  auto* l = Show<Level075>(75);
  ASSERT_NE(l, nullptr);
  Run("tap Keys/9\ntap Keys/0\ntap Keys/9\ntap Keys/0\ntap Keys/OK\nexpect errors 1\nexpect text Screen/Label \"0\"\n");
  // Eight nines still take a ninth digit: 99999999 * 10 + 9 = 999999999. One more would give
  // 9999999999, which does not fit in a 32-bit int, so the number is left as it is.
  EXPECT_EQ(Level075::Append(99999999, 9), 999999999);
  EXPECT_EQ(Level075::Append(999999999, 9), 999999999) << "a tenth digit is ignored, never overflows";
  Run("repeat 12 tap Keys/9\nexpect text Screen/Label \"999999999\"\ntap Keys/OK\nexpect errors 2\n");
  // A zero at the start does not change the number: the entry grows as 0, 9, 90, 909.
  Run("tap Keys/0\ntap Keys/9\ntap Keys/0\ntap Keys/9\ntap Keys/OK\nexpect won\n");
}

// The result for anything that is not a single digit is -1, so a caller can tell OK from a digit
// key. Two digits, a sign and a leading space are all refused.
TEST(DigitKeys, OnlyASingleDigitNamesADigit) {
  EXPECT_EQ(DigitOfKeyName("0"), 0);
  EXPECT_EQ(DigitOfKeyName("9"), 9);
  for (const char* bad : {"", "OK", "10", "x", "-1", " 5"}) EXPECT_EQ(DigitOfKeyName(bad), -1) << bad;
}

// The box reaches 200 sideways and 300 up and down, its edges still count as near, and leaving it
// on one axis is enough.
TEST(Level077Away, OutsideTheBoxAroundHer) {
  EXPECT_FALSE(Level077::FarFromHer({200, 300, 0}));
  EXPECT_FALSE(Level077::FarFromHer({-200, -300, 0}));
  EXPECT_TRUE(Level077::FarFromHer({200.5f, 0, 0}));
  EXPECT_TRUE(Level077::FarFromHer({0, -300.5f, 0}));
}

TEST_F(Levels061, Level078LineOnlyOnTheWin) {
  auto* l = Show<Level078>(78);
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->line->enabled());
  Run("repeat 4 tap Picker/plus\ntap Picker/ok\nexpect won\n");
  EXPECT_TRUE(l->line->enabled());
  l->Refresh();
  EXPECT_FALSE(l->line->enabled());
}

// Of the orientations tried, neither landscape nor lying flat brings the photo down. Each one gets
// 0.6 s, the same time that is enough for the key to finish the slide, so a wrongly started slide
// would show.
TEST_F(Levels061, Level079FlatOrLandscapeKeepsThePhotoAndKeysStandInForTurning) {
  auto* l = Show<Level079>(79);
  ASSERT_NE(l, nullptr);
  const Vec3 home = l->_photoPos;
  for (const char* o : {"landscape-left", "landscape-right", "face-up", "face-down"}) {
    Run(std::string("orientation ") + o + "\nwait 0.6\n");
    EXPECT_FALSE(l->_isDown) << o;
  }
  Run("key q\nwait 0.6\nexpect active Photo\n");
  EXPECT_TRUE(l->_isDown);
  EXPECT_NEAR(l->photo->transform()->localPosition().y, home.y + Level079::kSlide, 1e-3f);
  // Sliding back has to end exactly at the starting position, so repeated turns cannot make the
  // photo drift.
  Run("key w\nwait 0.6\n");
  EXPECT_FALSE(l->_isDown);
  EXPECT_EQ(l->photo->transform()->localPosition(), home);
  l->Refresh();
  Run("expect inactive Photo\n");
}

// Whether the lock covers the key is decided by sibling order: the key has the lower index while
// covered and the higher one once the lock has been dragged away.
TEST_F(Levels061, Level080RestartCoversTheKeyAgain) {
  auto* l = Show<Level080>(80);
  ASSERT_NE(l, nullptr);
  // The index is kept from before the drag, so the key is compared with the place the lock had
  // then.
  const int lockIndex = l->images[0]->transform()->GetSiblingIndex();
  Run("drag Lock to Box\nexpect field $theKeyIsShow true\n");
  EXPECT_GT(l->images[1]->transform()->GetSiblingIndex(), lockIndex);
  l->Refresh();
  EXPECT_FALSE(l->theKeyIsShow);
  EXPECT_LT(l->images[1]->transform()->GetSiblingIndex(), l->images[0]->transform()->GetSiblingIndex());
  EXPECT_EQ(l->images[0]->transform()->localPosition(), l->positons[0]);
}

// The win passes through two delays, the fade and then a pause, and a restart in either one has to
// stop everything that was still to come.
TEST_F(Levels061, Level081RestartDuringTheFadeCancelsTheWinAndTheSleeperCanBeWokenAgain) {
  auto* l = Show<Level081>(81);
  ASSERT_NE(l, nullptr);
  Run("hold Sleeper 2.2\nwait 0.3\n");
  EXPECT_GT(l->red->color().a, 0.f);
  l->Refresh();
  Run("wait 2\nexpect not-won\nexpect inactive Sleeper/Awake\n");
  EXPECT_EQ(l->red->color().a, 0.f);
  // After the fade, before the delayed win: the restart cancels it too.
  Run("hold Sleeper 2.2\nwait 1.1\nexpect active Sleeper/Awake\n");
  l->Refresh();
  Run("wait 1\nexpect not-won\nexpect inactive Sleeper/Awake\n");
  // The same hold without a restart wins within 1.6 s. This shows that the waits after the
  // restarts above were long enough for a win that had not been cancelled.
  Run("hold Sleeper 2.2\nwait 1.6\nexpect won\n");
}

// Three taps finish the level, so the fourth and fifth change neither the count nor the picture.
TEST_F(Levels061, Level083FurtherTapsDoNothingAndShortLooksAreKept) {
  auto* l = Show<Level083>(83);
  ASSERT_NE(l, nullptr);
  Run("repeat 5 tap Dog\nwait 0.6\nexpect won\n");
  EXPECT_EQ(l->clickCount, 3);
  EXPECT_EQ(l->dog->sprite, l->Sprites[3]);
  l->Refresh();
  EXPECT_EQ(l->dog->sprite, l->Sprites[0]);
}

// With only two looks left, the third tap has no picture of its own. The dog keeps the last one it
// has, and the level can still be won.
TEST_F(Levels061, Level083FewerLooksThanTapsKeepTheLastLook) {
  auto* l = Show<Level083>(83);
  ASSERT_NE(l, nullptr);
  l->Sprites.resize(2);
  Run("repeat 3 tap Dog\nwait 0.6\nexpect won\n");
  EXPECT_EQ(l->dog->sprite, l->Sprites[1]);
}

TEST_F(Levels061, Level086OpenDoorsOnlyOnTheWin) {
  auto* l = Show<Level086>(86);
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->elevatorOpenImg->enabled());
  Run("drag Word to Top\nwait 0.6\nexpect won\n");
  EXPECT_TRUE(l->elevatorOpenImg->enabled());
}

// Both positions are taken before anything moves. The restart falls 0.2 s after the plank is
// dropped, while something may still be running.
TEST_F(Levels061, Level087RestartBringsPlankAndPersonHome) {
  auto* l = Show<Level087>(87);
  ASSERT_NE(l, nullptr);
  const Vec3 person = l->ren->transform()->localPosition();
  const Vec3 plank = l->dragMove->transform()->localPosition();
  Run("repeat 3 tap Left\ndrag Plank to @-250,-300\nwait 0.2\n");
  l->Refresh();
  EXPECT_EQ(l->ren->transform()->localPosition(), person);
  EXPECT_EQ(l->dragMove->transform()->localPosition(), plank);
  // The extra second lets any movement left over from before the restart show itself.
  Run("wait 1\nexpect not-won\n");
  EXPECT_EQ(l->ren->transform()->localPosition(), person) << "standing on the plank again";
}

// The bulb starts as a child of the lamp. Pulling it up and aside leaves it there, while bringing
// it down to the switch makes it a sibling of the lamp. Being out of the lamp is not enough to
// win.
TEST_F(Levels061, Level090BulbComesOutOnlyBelowTheLampAndGoesBackOnRestart) {
  auto* l = Show<Level090>(90);
  ASSERT_NE(l, nullptr);
  Transform* bulb = l->images[1]->transform();
  Transform* lamp = l->images[0]->transform();
  // The world position is kept because the bulb changes its parent during the test, so local
  // coordinates from before and after would not be measured from the same origin.
  const Vec3 world = bulb->position();
  Run("drag Lantern/Bulb to @-140,150\n");  // up and aside: still in the lamp
  EXPECT_FALSE(l->theKeyIsShow);
  EXPECT_EQ(bulb->parent(), lamp);
  Run("drag Lantern/Bulb to Switch\n");
  EXPECT_TRUE(l->theKeyIsShow);
  EXPECT_EQ(bulb->parent(), lamp->parent());
  Run("wait 0.6\ntap Switch\nexpect not-won\n");  // out, but not on the socket
  EXPECT_NEAR(bulb->localScale().x, 6.f, 1e-3f);
  l->Refresh();
  EXPECT_EQ(bulb->parent(), lamp);
  EXPECT_EQ(bulb->localScale().x, 1.f);
  EXPECT_EQ(l->images[1]->sprite, l->lightOn);
  EXPECT_NEAR(Vec3::Distance(bulb->position(), world), 0.f, 0.05f);
}

}  // namespace
}  // namespace zn::test
