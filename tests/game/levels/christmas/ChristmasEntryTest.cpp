// The three doors into the Christmas level select, in the real game: the game screen's Christmas
// button, the invitation popup and the normal level select's header.
#include "game/levels/christmas/LevelSelectChristmasController.h"

#include "game/play/LevelSelectController.h"
#include "game/ui/Popups.h"
#include "tests/game/play/PlayScene.h"

namespace zn::test {
namespace {

class ChristmasEntryTest : public PlayScene {
 protected:
  LevelSelectChristmasController* ChristmasSelect() {
    return ControllerManager::Instance->GetController<LevelSelectChristmasController>();
  }
  bool Shown(BaseCanvas* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(ChristmasEntryTest, ChristmasButtonInvitationAndHeaderOpenTheChristmasSelect) {
  Start(0, 3);
  ASSERT_FALSE(Shown(ChristmasSelect()));

  Press("Menu/Christ");
  Seconds(0.5f);
  EXPECT_TRUE(Shown(ChristmasSelect())) << "the game screen's Christmas button";
  ChristmasSelect()->Hide();
  Seconds(0.5f);
  ASSERT_FALSE(Shown(ChristmasSelect()));

  Popups()->ShowChrist();
  Seconds(0.5f);
  ASSERT_TRUE(Open("ChristPopUp"));
  PressIn("ChristPopUp", "Content/Go");
  Seconds(0.5f);
  EXPECT_TRUE(Shown(ChristmasSelect())) << "the invitation's button";
  EXPECT_FALSE(Open("ChristPopUp")) << "the invitation closes behind it";
  ChristmasSelect()->Hide();
  Seconds(0.5f);

  auto* normal = ControllerManager::Instance->GetController<LevelSelectController>();
  Press("Menu/Select");
  Seconds(0.5f);
  ASSERT_TRUE(Shown(normal));
  normal->header->onClick.Invoke();
  Seconds(0.5f);
  EXPECT_TRUE(Shown(ChristmasSelect())) << "the normal select's header";

  // Nothing of this enters the mode: only a Christmas tile does.
  EXPECT_FALSE(Global::christmas);
  EXPECT_EQ(Screen()->levelIndex, 3);
}

}  // namespace
}  // namespace zn::test
