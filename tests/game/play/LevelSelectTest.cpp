/*
 * Checks the normal and the Christmas level select on generated data with the real controllers.
 * The fixture builds a temporary resource root with 300 plain and three Christmas records, then
 * creates a ControllerManager and an inactive game screen. A test sets the player's progress,
 * opens a select, steps the world by hand and presses tiles. What a tap did is read from the saved
 * level number, where 0 means that no level was shown.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "game/levels/christmas/LevelSelectChristmasController.h"
#include "game/play/LevelSelectController.h"
#include "game/play/ContentController.h"
#include "game/play/LevelSelectItem.h"

#include "tests/game/GameData.h"

namespace fs = std::filesystem;


namespace {

class LevelSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder, and
    // whatever an earlier run with the same id left is removed first.
    root = fs::temp_directory_path() / ("zn-level-select-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path src = fs::path(ZN_SOURCE_DIR) / "resources/Controller";
    fs::create_directories(root / "Controller");
    for (const char* t : {"LevelSelectController.json", "LevelSelectChristmasController.json"})
      fs::copy_file(src / t, root / "Controller" / t);
    fs::copy_file(fs::path(ZN_SOURCE_DIR) / "resources/Config/TextConfig.csv", root / "TextConfig.csv");
    fs::create_directories(root / "Config");
    fs::rename(root / "TextConfig.csv", root / "Config/TextConfig.csv");
    std::string records = "[";
    // Writes a comma before each record except the first, giving
    // [{"id":1,"name":"x"},{"id":2,"name":"x"} and so on; the closing bracket is added when the
    // file is written.
    for (int i = 1; i <= 300; ++i) records += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"name":"x"})";
    Write("Config/en/QuestionConfig.json", records + "]");
    Write("Config/en/Activity/ActivityQuestionConfig.json",
          R"({"type":"ActivityQuestionConfig","christ":"Config/en/Activity/ChristQuestionConfig"})");
    Write("Config/en/Activity/ChristQuestionConfig.json",
          R"([{"id":1,"name":"C1"},{"id":2,"name":"C2"},{"id":3,"name":"C3"}])");

    zn::World::Get().Reset();
    zn::Prefs::SetDataDir((root / "data").string());
    zn::Prefs::DeleteAll();
    // Comes after the files are written and the stored settings wiped, since it loads from this
    // root.
    test_game_data::Load(root.string());
    Global::christmas = false;
    manager = zn::GameObject::Create("ControllerManager")->AddComponent<ControllerManager>();
    // The real game screen, kept inactive so that its start-up does not show a level of its own;
    // these records have no level templates, so a level shown is seen in the saved level number.
    zn::GameObject* screen = zn::GameObject::Create("Game");
    // The component is added while its object is still active, and the check below confirms that
    // this has set Instance. The object is switched off before the first frame, so its start-up
    // does not run.
    game = screen->AddComponent<ContentController>();
    screen->SetActive(false);
    ASSERT_EQ(ContentController::Instance.get(), game);
    UserModel::Get()->levelId = 0;
  }
  void TearDown() override {
    test_game_data::Forget();
    zn::Prefs::DeleteAll();
    Global::christmas = false;
    zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  void Frames(int n) {
    // Uses a fixed step of 1/60 s, so 30 frames are half a second whatever the speed of the
    // machine.
    for (int i = 0; i < n; ++i) zn::World::Get().Step(1.f / 60, 1.f / 60);
  }
  LevelSelectController* Open() {
    auto* s = manager->GetController<LevelSelectController>();
    EXPECT_NE(s, nullptr);
    s->gameObject()->SetActive(true);
    Frames(30);
    return s;
  }
  // The tile of a zero-based index, with its row scrolled into view.
  LevelItem* Tile(zn::ListView* list, int index) {
    // Row 0 is the header and each later row holds two tiles. Index 13 is in row 7, slot 1, and
    // index 300 in row 151, slot 0.
    int row = index / 2 + 1;
    list->MoveToRow(row, 0);
    // Brings the rows up to date at once, without stepping a frame. ShownItem gives null for a row
    // that is not on screen, and Tile passes that on to the caller.
    list->UpdateRows();
    zn::GameObject* g = list->ShownItem(row);
    if (!g) return nullptr;
    return g->GetComponent<LevelRowItem>()->mItemList[size_t(index % 2)].get();
  }
  fs::path root;
  ControllerManager* manager = nullptr;
  ContentController* game = nullptr;
  // The level the game screen was last asked to show (0: none).
  int Shown() const { return UserModel::Get()->levelId; }
};

TEST_F(LevelSelectTest, ThreeHundredRecordsMakeThreeHundredAndOneTilesEndingInTheFinishPlace) {
  UserModel::Get()->levelMaxId = 301;
  LevelSelectController* s = Open();
  EXPECT_EQ(s->totalCount, 301);
  zn::ListView* list = s->mListView.get();
  ASSERT_NE(list, nullptr);
  // 301 tiles in pairs need 151 rows, and the header makes 152.
  EXPECT_EQ(list->rowCount(), 152);
  EXPECT_LE(list->createdCount(), 12) << "only the rows on screen are made";

  LevelItem* last = Tile(list, 300);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->gameObject()->activeSelf());
  EXPECT_EQ(last->_name->text(), "Lv.301");
  auto* row = list->ShownItem(151)->GetComponent<LevelRowItem>();
  EXPECT_FALSE(row->mItemList[1]->gameObject()->activeSelf()) << "the last row holds one tile";
  EXPECT_FLOAT_EQ(row->rectTransform()->sizeDelta.y, 368);

  // The finish place opens the all-levels-finished popup, never a level.
  last->GetComponent<zn::Button>()->Press();
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(s->gameObject()->activeSelf());
}

TEST_F(LevelSelectTest, ReachRulesWithTwelveLevelsReached) {
  UserModel::Get()->levelMaxId = 12;
  // Christmas mode is on from the start so that the test can tell the taps apart: an ignored tap
  // leaves it on, while a tap that plays a level from this screen turns it off.
  Global::christmas = true;
  LevelSelectController* s = Open();
  zn::ListView* list = s->mListView.get();
  for (int i = 0; i < 14; ++i) {
    LevelItem* t = Tile(list, i);
    ASSERT_NE(t, nullptr) << i;
    EXPECT_EQ(t->_name->text(), "Lv." + std::to_string(i + 1));
    // With 12 levels reached, tiles 1 to 12 look open. Tile 13 looks locked but can be played,
    // because it is the next level, and tile 14 is the first that does nothing.
    EXPECT_EQ(t->LooksUnlocked(), i < 12) << "tile " << i + 1;
    EXPECT_EQ(t->_star->sprite == t->starSprite, i < 12) << "tile " << i + 1;
  }
  // Tile 14 ignores the tap.
  Tile(list, 13)->GetComponent<zn::Button>()->Press();
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(Global::christmas);
  // Tile 13 looks locked, yet plays level 13, in the normal mode.
  Tile(list, 12)->GetComponent<zn::Button>()->Press();
  EXPECT_EQ(Shown(), 13);
  EXPECT_EQ(game->levelIndex, 13);
  EXPECT_FALSE(Global::christmas);
  Frames(30);
  EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST_F(LevelSelectTest, ShowingAgainRefreshesTilesFromProgress) {
  UserModel::Get()->levelMaxId = 2;
  LevelSelectController* s = Open();
  EXPECT_FALSE(Tile(s->mListView.get(), 4)->LooksUnlocked());
  s->Hide();
  Frames(30);
  // Progress changes while the screen is hidden, so the tiles have to be refreshed on showing.
  // Index 4 is level 5: locked with 2 reached, open with 9.
  UserModel::Get()->levelMaxId = 9;
  s->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_TRUE(Tile(s->mListView.get(), 4)->LooksUnlocked());
}

TEST_F(LevelSelectTest, ChristmasTilesUseTheirOwnProgressAndEnterTheMode) {
  // The normal progress of 40 would open all three Christmas tiles if it were used by mistake.
  // With a Christmas progress of 1, tiles 1 and 2 are open and tile 3 is locked.
  UserModel::Get()->levelMaxId = 40;
  UserModel::Get()->christmasMaxId = 1;
  LevelSelectController* normal = Open();
  normal->header->onClick.Invoke();
  auto* c = manager->GetController<LevelSelectChristmasController>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->gameObject()->activeSelf());
  Frames(30);
  EXPECT_EQ(c->total_count, 3);
  zn::ListView* list = c->mListView.get();
  // One header row and two rows for three tiles.
  EXPECT_EQ(list->rowCount(), 3);
  LevelItem* t0 = Tile(list, 0);
  LevelItem* t1 = Tile(list, 1);
  LevelItem* t2 = Tile(list, 2);
  EXPECT_FLOAT_EQ(t0->GetComponentInParent<LevelRowItem>()->rectTransform()->sizeDelta.y, 468);
  EXPECT_TRUE(t0->_header->gameObject()->activeSelf());
  EXPECT_EQ(t2->_name->text(), "Lv.3");
  EXPECT_TRUE(t0->LooksUnlocked());
  EXPECT_TRUE(t1->LooksUnlocked()) << "after Christmas level n the tile of n + 1 is open";
  EXPECT_FALSE(t2->LooksUnlocked());
  t2->GetComponent<zn::Button>()->Press();
  EXPECT_EQ(Shown(), 0);

  t1->GetComponent<zn::Button>()->Press();
  EXPECT_TRUE(Global::christmas);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(game->levelIndex, 2);
  EXPECT_EQ(UserModel::Get()->levelMaxId, 40) << "Christmas progress is its own";
  EXPECT_EQ(zn::Prefs::GetInt(LevelSelectChristmasController::kEnterKey), 1);
  // Read without stepping a frame, so the normal select has to close within the tap itself; the
  // Christmas select gets half a second.
  EXPECT_FALSE(normal->gameObject()->activeSelf()) << "the normal select closes too";
  Frames(30);
  EXPECT_FALSE(c->gameObject()->activeSelf());
}

}  // namespace


namespace {

TEST_F(LevelSelectTest, AnEmptyChristmasListShowsOnlyTheHeader) {
  Write("Config/en/Activity/ChristQuestionConfig.json", "[]");
  // The fixture has already loaded the list with three records. The cached file and the parsed
  // configuration both have to go before Init can see the empty one.
  zn::Resources::ClearCache();
  ConfigManager::Reset();
  ConfigManager::Init();
  auto* c = manager->GetController<LevelSelectChristmasController>();
  ASSERT_NE(c, nullptr);
  c->gameObject()->SetActive(true);
  Frames(30);
  EXPECT_EQ(c->total_count, 0);
  EXPECT_EQ(c->mListView->rowCount(), 1);
  EXPECT_NE(c->mListView->ShownItem(0), nullptr);
  // Index 0 is out of range for an empty list, so the click must neither show a level nor switch
  // the mode.
  c->ItemClick(0);
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(Global::christmas);
}

}  // namespace

namespace {

// Takes corner 0 as the lower left and corner 2 as the upper right, which holds for boxes that are
// not rotated.
zn::Rect WorldBox(zn::RectTransform* rt) {
  zn::Vec3 c[4];
  rt->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

TEST_F(LevelSelectTest, TheLastTileScrollsWhollyIntoView) {
  UserModel::Get()->levelMaxId = 301;
  LevelSelectController* s = Open();
  zn::ListView* list = s->mListView.get();
  ASSERT_NE(list, nullptr);
  auto* scroll = list->GetComponent<zn::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Position 0 is the bottom end of the list.
  scroll->SetVerticalNormalizedPosition(0);
  Frames(5);
  zn::GameObject* lastRow = list->ShownItem(list->rowCount() - 1);
  ASSERT_NE(lastRow, nullptr) << "the end of the list is shown";
  // The last row holds a single tile, in slot 0.
  zn::RectTransform* tile = lastRow->GetComponent<LevelRowItem>()->mItemList[0]->rectTransform();
  zn::RectTransform* view = scroll->viewport ? scroll->viewport.get() : scroll->rectTransform();
  zn::Rect t = WorldBox(tile), v = WorldBox(view);
  // Lets the tolerance be given in layout units: half a unit absorbs rounding, and the failure
  // messages can state the distance in the same units.
  const float unit = v.width / view->size().x;  // world units per layout unit
  EXPECT_GE(t.y, v.y - 0.5f * unit) << "the last tile's bottom is cut off by " << (v.y - t.y) / unit << " units";
  EXPECT_LE(t.yMax(), v.yMax() + 0.5f * unit);
  // ... and the view itself ends on the screen.
  zn::Transform* top = view;
  while (top->parent()) top = top->parent();
  zn::Rect screen = WorldBox(top->gameObject()->rectTransform());
  EXPECT_GE(v.y, screen.y - 0.5f * unit) << "the list runs " << (screen.y - v.y) / unit << " units below the screen";
  EXPECT_GE(t.y, screen.y - 0.5f * unit);
}

}  // namespace

namespace {

// A finger that lands between the tiles still scrolls the list, as on any phone's list.
TEST_F(LevelSelectTest, ADragBetweenTheTilesScrollsTheList) {
  UserModel::Get()->levelMaxId = 301;
  for (bool christmas : {false, true}) {
    SCOPED_TRACE(christmas ? "Christmas select" : "level select");
    zn::ListView* list = nullptr;
    if (christmas) {
      auto* s = manager->GetController<LevelSelectChristmasController>();
      ASSERT_NE(s, nullptr);
      s->gameObject()->SetActive(true);
      Frames(30);
      list = s->GetComponentInChildren<zn::ListView>();
    } else {
      list = Open()->mListView.get();
    }
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<zn::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Between the two tiles of the second row.
    LevelItem* tile = Tile(list, 0);
    ASSERT_NE(tile, nullptr);
    zn::Transform* row = tile->transform()->parent();
    zn::Camera* cam = zn::Camera::main();
    const zn::Vec2 a = cam->WorldToScreenPoint(row->position());
    // The screen distance that matches one world unit upward. Multiplied by 0.3 for each of ten
    // steps, it moves the finger three world units in all, whatever the camera's scale.
    const zn::Vec2 up = cam->WorldToScreenPoint(row->position() + zn::Vec3{0, 1, 0}) - a;
    const float before = scroll->content->position().y;
    zn::Input::InjectPointerDown(0, a);
    Frames(1);
    // One move per frame, as a real finger would give, so the list sees a drag and not a single
    // jump.
    for (int i = 1; i <= 10; ++i) {
      zn::Input::InjectPointerMove(0, a + up * (0.3f * float(i)));
      Frames(1);
    }
    zn::Input::InjectPointerUp(0, a + up * 3.f);
    Frames(1);
    // The bound is well below the finger's three units, so the list need not follow exactly but
    // clearly has to move.
    EXPECT_GT(scroll->content->position().y, before + 0.5f) << "the list follows the finger up";
    if (christmas) {
      manager->GetController<LevelSelectChristmasController>()->gameObject()->SetActive(false);
      Frames(2);
    }
  }
}

}  // namespace
