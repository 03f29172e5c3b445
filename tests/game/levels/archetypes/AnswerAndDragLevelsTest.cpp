/*
 * Plays answer-entry, drag-goal and animal-movement levels from small test templates with taps and
 * drags, then checks the win flag, the reported marks and where the pictures end up. A test that
 * uses a scene has to call Level<T> first, because it sets the root in which At and TapAt look up
 * names. Error marks pile up through a test, so expected counts are running totals. Where a level
 * animates before it wins, frames are stepped between the last input and the check.
 */
#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "game/data/Localization.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/archetypes/AnswerEntryLevels.h"
#include "game/levels/archetypes/DragGoalLevels.h"
#include "tests/game/levels/archetypes/ArchetypeScene.h"

namespace zn::test {
namespace {

class AnswerEntryTest : public ArchetypeScene {};

TEST_F(AnswerEntryTest, PickerCountsNeverBelowZeroAndSwapsBeforeTheWin) {
  auto* level = Level<SelectNumLevel>("SelectNum");
  ASSERT_NE(level, nullptr);
  auto* label = root->Find("Picker/numbg/Text")->GetComponent<Text>();
  EXPECT_EQ(label->text(), "0");
  TapAt("Picker/reduce");
  EXPECT_EQ(level->_num, 0);
  for (int i = 0; i < 4; ++i) TapAt("Picker/plus");
  TapAt("Picker/ok");
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], Vec3{});
  // The refused 4 is kept, so one more plus gives 5 and not 1.
  TapAt("Picker/plus");
  EXPECT_EQ(label->text(), "5");
  TapAt("Picker/ok");
  EXPECT_FALSE(level->isLevelComplete) << "the two objects swap first";
  Transform* left = root->Find("Left")->transform();
  Transform* right = root->Find("Right")->transform();
  Frame(20);
  // Left starts at (-200, 150), which is 250 from the origin, so on the arc it climbs towards y =
  // 250 before coming down to (200, 150).
  EXPECT_GT(left->localPosition().x, -200);
  EXPECT_GT(left->localPosition().y, 150) << "an arc about the parent's origin, not a straight line";
  // Restart during the swap: stop it, objects home, number back to 0.
  level->Refresh();
  Frame(5);
  EXPECT_EQ(left->localPosition(), (Vec3{-200, 150, 0}));
  EXPECT_EQ(right->localPosition(), (Vec3{200, 150, 0}));
  EXPECT_EQ(label->text(), "0");
  for (int i = 0; i < 5; ++i) TapAt("Picker/plus");
  TapAt("Picker/ok");
  int frames = 0;
  // The cap turns a swap that does not finish into a failure instead of an endless loop. At 3 %
  // per frame about 5 % of the way is still left after 100 frames.
  while (!level->isLevelComplete && frames < 600) {
    Frame();
    ++frames;
  }
  EXPECT_TRUE(level->isLevelComplete);
  EXPECT_LE(Vec3::Distance(left->localPosition(), {200, 150, 0}), 0.5f);
  EXPECT_GT(frames, 100) << "3 % per frame takes a couple of seconds";
}

TEST_F(AnswerEntryTest, PickerWithoutBothControlsWinsAtOnce) {
  auto* level = Level<SelectNumLevel>("SelectNum");
  // With one object missing there is nothing to swap, so the win must already be there after the
  // OK tap.
  level->rightControl = nullptr;
  for (int i = 0; i < 5; ++i) TapAt("Picker/plus");
  TapAt("Picker/ok");
  EXPECT_TRUE(level->isLevelComplete);
}

TEST_F(AnswerEntryTest, TextAnswerIgnoresSpacesAndCase) {
  EXPECT_EQ(InputNumLevel::Normalise("Ab c"), "ABC");
  EXPECT_EQ(InputNumLevel::Normalise("1 2 3"), "123");
  EXPECT_EQ(InputNumLevel::Normalise("a\tb"), "A\tB") << "only the space character is removed";
  EXPECT_EQ(InputNumLevel::Normalise("ñandú straße"), "ÑANDÚSTRAßE");
  EXPECT_EQ(InputNumLevel::Normalise("ｂｃ"), "ＢＣ");

  auto* level = Level<InputNumLevel>("InputNum");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->_inputField);
  struct Case {
    const char* typed;
    bool win;
  };
  // The level is not restarted between cases, so the winning one comes last: its win flag would
  // still be set for a case after it. An inner newline and an empty field are both wrong answers.
  for (Case c : {Case{"1234", false}, Case{"12\n3", false}, Case{"", false}, Case{" 1 2 3 ", true}}) {
    SCOPED_TRACE(c.typed);
    level->_inputField->SetText(c.typed);
    TapAt("Panel/ok");
    EXPECT_EQ(level->isLevelComplete, c.win);
  }
  EXPECT_EQ(errors.size(), 3u);
  level->Refresh();
  EXPECT_EQ(level->_inputField->text(), "");
}

TEST_F(AnswerEntryTest, LocalisedAnswerIsFixedOnTheFirstFrame) {
  Localization::Init("key,en,cn,pt,es,de,ja\nans_sun,Sun,太阳,Sol,Sol,Sonne,太陽\n", "de");
  std::vector<ResourceError> errors;
  auto t = Resources::ParseTemplate(
      R"({ "name": "L", "rect": { "size": [750, 1000] },
           "components": [ { "type": "InputNumMutiLanguageLevel", "inputNum": "Panel", "text_key": "ans_sun" } ],
           "children": [ { "name": "Panel", "children": [
             { "name": "InputField", "components": [ { "type": "Image" }, { "type": "InputField" } ] } ] } ] })",
      "Test/L", errors);
  ASSERT_TRUE(t);
  GameObject* g = Instantiate(t, canvas);
  auto* level = g->GetComponent<InputNumMutiLanguageLevel>();
  // The answer is looked up during this frame, so the language has to be set before it.
  Frame();
  EXPECT_EQ(level->answer, "Sonne");
  Localization::SetLanguage("en");
  EXPECT_EQ(level->answer, "Sonne");
  level->_inputField->SetText("sonne");
  level->Ok();
  EXPECT_TRUE(level->isLevelComplete);
  // The text table is global, so it would otherwise stay loaded for the tests that run after this
  // one.
  Localization::Clear();
}

class DragGoalTest : public ArchetypeScene {};

TEST_F(DragGoalTest, DroppingOnePictureOnTheOtherSettlesItAndWins) {
  auto* level = Level<DragNearLevel>("DragNear");
  Drag(At("Flower"), {-200, -50});  // misses the bee
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(At("Flower"), (Vec2{200, 200})) << "both jump home";
  Drag(At("Flower"), {-180, -180});
  EXPECT_FALSE(level->isLevelComplete);
  // The win waits until the picture has slid into place, about half a second.
  Frame(31);
  EXPECT_TRUE(level->isLevelComplete);
  EXPECT_EQ(At("Flower"), (Vec2{-200, -140})) << "settles at the other + endOffset";
}

TEST_F(DragGoalTest, PushingThePictureOffTheScreen) {
  // The limit itself already counts as out: 375 is half the 750 layout width, and 500 below is
  // half the height passed in.
  EXPECT_TRUE(DragOutSceneLevel::IsOutOfScene({375, 0, 0}, 1000));
  EXPECT_FALSE(DragOutSceneLevel::IsOutOfScene({374, 0, 0}, 1000));
  EXPECT_TRUE(DragOutSceneLevel::IsOutOfScene({0, -500, 0}, 1000));
  auto* level = Level<DragOutSceneLevel>("DragOutScene");
  TapAt("Sun");
  TapAt("Cloud");
  EXPECT_EQ(errors.size(), 2u) << "tapping any picture is wrong";
  Drag({0, 0}, {200, 0});
  EXPECT_FALSE(level->isLevelComplete);
  EXPECT_LT(Vec2::Distance(At("Cloud"), {200, 0}), 0.05f) << "stays where it was dropped";
  level->Refresh();
  EXPECT_EQ(At("Cloud"), (Vec2{0, 0}));
  Drag({0, 0}, {-370, 500}, 8);
  EXPECT_TRUE(level->isLevelComplete);
}

TEST_F(DragGoalTest, StonesFallIntoTheBottleAndTheBirdMustReachIt) {
  auto* level = Level<DragMovePosition>("DragMovePosition");
  // The mouth point: Mouth's local position plus the bottle's: (150, 40).
  auto* stone = root->Find("Stone1")->GetComponent<DragMove>();
  // Placing the stone and ending the drag by hand gives an exact distance, 90 - 40 = 50.
  stone->transform()->SetLocalPosition({150, 90, 0});  // 50 from the mouth: home
  stone->onDragEnd();
  EXPECT_EQ(At("Stone1"), (Vec2{-250, -350}));
  Drag(At("Stone1"), {150, 80});  // 40 from the mouth: falls in with a jitter
  Frame(13);
  Vec2 s = At("Stone1");
  // The stone sinks 160 below the point where it was let go, not below the mouth; sideways it may
  // shift by -30 to 29.
  EXPECT_NEAR(s.y, 80 - 160, 0.05f);
  EXPECT_GE(s.x, 150 - 30 - 0.05f);
  EXPECT_LE(s.x, 150 + 29 + 0.05f);
  Drag(At("Crow"), {-100, 300});
  Frame(31);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(At("Crow"), (Vec2{-250, 250}));
  Drag(At("Crow"), {150, 0});
  Frame(31);
  EXPECT_TRUE(level->isLevelComplete);
  EXPECT_EQ(At("Crow"), (Vec2{150, 40}));
  level->Refresh();
  EXPECT_EQ(At("Stone1"), (Vec2{-250, -350}));
}

TEST_F(DragGoalTest, EmptyLevelIsWonByItsSkipButton) {
  auto* level = Level<EmptyLevel>("Empty");
  TapAt("Skip");
  EXPECT_TRUE(level->isLevelComplete);
}

// Fixture for the walking animal. Load has to run before animal or level is used; its five frames
// let the animal settle, so that a test starts with it standing on the ground.
class AnimalMoveTest : public ArchetypeScene {
 public:
  AnimalMove* animal = nullptr;
  LevelBasePage* level = nullptr;
  void Load() {
    level = Level<LevelBasePage>("AnimalMove");
    animal = root->Find("Bunny")->GetComponent<AnimalMove>();
    Frame(5);
  }
};

TEST_F(AnimalMoveTest, OverlapIsStrict) {
  EXPECT_TRUE(AnimalMove::IsRectTransformOverlap({0, 0}, {10, 10}, {9, 0}, {10, 10}));
  EXPECT_FALSE(AnimalMove::IsRectTransformOverlap({0, 0}, {10, 10}, {10, 0}, {10, 10})) << "touching edges";
}

TEST_F(AnimalMoveTest, SideStepsAgainstAWallAreHalved) {
  Load();
  // Bunny at (-300, -250), 60 wide; the wall's left edge is at -30: 240 away.
  animal->transform()->SetLocalPosition({-85, -250, 0});  // right edge -55, 25 from the wall
  // A step of 40 does not fit the gap of 25, but half of it does. That leaves the right edge at
  // -35, 5 from the wall.
  animal->Moveto({40, 0});
  EXPECT_FLOAT_EQ(animal->transform()->localPosition().x, -65) << "40 halved to 20";
  // The step is dropped whole: the animal does not close the last 5 units.
  animal->Moveto({10, 0});
  EXPECT_FLOAT_EQ(animal->transform()->localPosition().x, -65) << "10 into the wall is refused";
  TapAt("Left");
  EXPECT_FLOAT_EQ(animal->transform()->localPosition().x, -75) << "wired in the template";
}

TEST_F(AnimalMoveTest, JumpRisesHalfASecondThenFallsAndTwoSecondsOfFallingIsAnError) {
  Load();
  EXPECT_FALSE(animal->_isJumpDown) << "standing on the ground";
  // The wall is the last entry in Blocks; left in, it would stand in the way of the sideways drift
  // off the ground.
  animal->Blocks.pop_back();  // no wall
  animal->transform()->SetLocalPosition({-60, -250, 0});  // near the ground's right end
  TapAt("Jump");
  EXPECT_TRUE(animal->_isJumpUp);
  Frame(30);
  EXPECT_FALSE(animal->_isJumpUp);
  EXPECT_TRUE(animal->_isJumpDown);
  float peak = animal->transform()->localPosition().y;
  EXPECT_NEAR(peak, -250 + 100, 5) << "0.5 s at 200 units per second";
  // It drifts right past the ground's end (-25) before coming down, and falls on.
  Frame(60 * 2 + 5);
  // 125 frames are just over two seconds of falling, so exactly one error is due.
  EXPECT_EQ(level->_errorCount, 1);
  EXPECT_LT(animal->transform()->localPosition().y, -300);
  animal->Refresh();
  EXPECT_EQ(animal->transform()->localPosition(), (Vec3{-300, -250, 0}));
}

TEST_F(AnimalMoveTest, ReachingTheGoalStopsAndReportsIt) {
  Load();
  animal->Blocks.pop_back();
  animal->transform()->SetLocalPosition({220, -100, 0});  // on the ledge, left of the carrot
  Frame(5);
  // The goal is noticed by the step itself, as no frame is stepped between the move and the
  // checks.
  animal->Moveto({40, 0});
  EXPECT_TRUE(animal->_isFinish);
  EXPECT_TRUE(level->isLevelComplete);
  Vec3 at = animal->transform()->localPosition();
  Frame(30);
  EXPECT_EQ(animal->transform()->localPosition(), at) << "movement stops";
}

}  // namespace
}  // namespace zn::test
