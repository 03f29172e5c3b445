/*
 * Checks how ControllerManager creates, shows and hides screens, using three small screen classes
 * whose JSON templates are written to a temporary folder. A screen is fetched by class, activated
 * to show it, and hidden by its back button or Hide. World steps advance the tweens, and each
 * screen logs its notifications in a string so that their order can be compared. Resource root,
 * templates and global state must be ready before the manager is created, which is why SetUp does
 * them in that order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/app/BaseCanvas.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/Utils.h"

namespace fs = std::filesystem;

// Screens that record their notifications.
class ShellSlideScreen : public BaseController {
  ZN_COMPONENT(ShellSlideScreen, BaseController)
 public:
  void LanguageSwitch() override { ++languageSwitches; }
  // Each notification appends a word and a space, so comparing the whole log catches a missing,
  // repeated or misplaced call.
  void viewWillAppear() override { log += "willAppear "; }
  void viewDidAppear() override { log += "didAppear "; }
  void viewWillDisappear() override { log += "willDisappear "; }
  void viewDidDisappear() override { log += "didDisappear "; }
  // Makes Init callable by name. The check-in screen is given to the manager only as a class name,
  // and "inits" counts how often the call arrived.
  static void Methods(zn::MethodRegistrar<ShellSlideScreen>& r) { r.Add("Init", &ShellSlideScreen::Init); }
  void Init() { ++inits; }
  std::string log;
  int languageSwitches = 0;
  int inits = 0;
};
// The templates written in SetUp name this class as a component type, so it must be known by its
// name.
ZN_REGISTER(ShellSlideScreen)

class ShellPopScreen : public ShellSlideScreen {
  ZN_COMPONENT(ShellPopScreen, ShellSlideScreen)
 public:
  // Type 2 grows the content from zero scale, placed at the height given by marginY, instead of
  // sliding it in.
  int showType() const override { return 2; }
  float marginY() const override { return 220; }
};
ZN_REGISTER(ShellPopScreen)

class ShellStillScreen : public ShellSlideScreen {
  ZN_COMPONENT(ShellStillScreen, ShellSlideScreen)
 public:
  // Type 0 has no tween: the notifications come without waiting for one, and Hide leaves the
  // object active.
  int showType() const override { return 0; }
};
ZN_REGISTER(ShellStillScreen)

namespace {

class ControllerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() /
           ("zn-controllers-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    for (const char* cls : {"ShellSlideScreen", "ShellPopScreen", "ShellStillScreen"}) {
      std::string c = cls;
      // The still screen gets an empty "Content", which checks that a screen without a back button
      // works too.
      bool back = c != "ShellStillScreen";
      // One template per class, at "Controller/<class>.json": the canvas and the screen component
      // sit on the root object, with "Content" as its child.
      Write("Controller/" + c + ".json",
            R"({"name":")" + c + R"(","components":[{"type":"Canvas"},{"type":")" + c +
                R"("}],"children":[{"name":"Content","children":[)" +
                (back ? R"({"name":"Back","components":[{"type":"Button"}]})" : "") + "]}]}");
    }
    zn::World::Get().Reset();
    EventCenter::Clear();
    zn::Resources::SetRoot(root.string());
    Utils::Reset();
    Global::Init();
    manager = zn::GameObject::Create("ControllerManager")->AddComponent<ControllerManager>();
  }
  void TearDown() override {
    zn::World::Get().Reset();
    EventCenter::Clear();
    Utils::Reset();
    // These static members outlive the manager. The last test changes them, so they go back to
    // their usual values here.
    ControllerManager::todayQiaoDao = nullptr;
    ControllerManager::gameScreenClass = "ContentController";
    ControllerManager::checkInScreenClass = "QiaoDaoController";
    zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) {
    // An output stream does not create missing folders, so the parent has to exist first.
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) zn::World::Get().Step(dt, dt);
  }
  int Sorting(BaseCanvas* c) { return c->GetComponent<zn::Canvas>()->sortingOrder; }
  fs::path root;
  ControllerManager* manager = nullptr;
};

TEST_F(ControllerManagerTest, OneInactiveInstancePerClassUnderTheRegistry) {
  ASSERT_EQ(ControllerManager::Instance, manager);
  auto* a = manager->GetController<ShellSlideScreen>();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->gameObject()->parent(), manager->gameObject());
  EXPECT_EQ(a->gameObject()->name(), "ShellSlideScreen");
  EXPECT_EQ(manager->GetController<ShellSlideScreen>(), a);
  // Looking a screen up by name and by type gives the same instance.
  EXPECT_EQ(manager->GetController("ShellSlideScreen"), a);
  EXPECT_EQ(manager->gameObject()->childCount(), 1) << "the template is instantiated once";
  // An unknown class gives null and does not throw.
  EXPECT_EQ(manager->GetController("NoSuchScreen"), nullptr);
}

TEST_F(ControllerManagerTest, SlideInAndOutWithNotificationsAndRisingOrder) {
  auto* s = manager->GetController<ShellSlideScreen>();
  s->gameObject()->SetActive(true);
  int first = Sorting(s);
  EXPECT_EQ(first, Global::layerOrder);
  // The content is at its starting place off to the side as soon as the object is activated,
  // before any frame has run.
  EXPECT_FLOAT_EQ(s->content()->transform()->localPosition().x, -750);
  Frames(1);
  EXPECT_EQ(s->log, "willAppear ");
  // 20 frames at 60 per second are about 0.333 s, longer than the 0.25 s tween.
  Frames(20);  // 0.25 s of tween and then some
  EXPECT_EQ(s->log, "willAppear didAppear ");
  EXPECT_NEAR(s->content()->transform()->localPosition().x, 0, 1e-3);
  EXPECT_EQ(s->languageSwitches, 1) << "once on the first frame";
  EventCenter::Broadcast(UtilsEventType::LanguageSwitch);
  EXPECT_EQ(s->languageSwitches, 2);

  // The back button hides it.
  s->content()->Find("Back")->GetComponent<zn::Button>()->onClick.Invoke();
  // The click only starts the way out; the object stays active until the tween has finished.
  EXPECT_TRUE(s->gameObject()->activeSelf());
  Frames(20);
  EXPECT_FALSE(s->gameObject()->activeSelf());
  EXPECT_EQ(s->log, "willAppear didAppear willDisappear didDisappear ");

  s->gameObject()->SetActive(true);
  EXPECT_GT(Sorting(s), first) << "shown again, drawn above everything before";
}

TEST_F(ControllerManagerTest, PopFromZeroScaleAndStillCanvasStaysActive) {
  auto* p = manager->GetController<ShellPopScreen>();
  p->gameObject()->SetActive(true);
  EXPECT_EQ(p->content()->transform()->localScale().x, 0);
  EXPECT_FLOAT_EQ(p->content()->transform()->localPosition().y, 220);
  Frames(20);
  EXPECT_NEAR(p->content()->transform()->localScale().x, 1, 1e-3);
  p->Hide();
  Frames(20);
  EXPECT_FALSE(p->gameObject()->activeSelf());

  auto* still = manager->GetController<ShellStillScreen>();  // no "Content/Back"
  still->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(still->log, "willAppear didAppear ");
  still->Hide();
  // No frame runs between Hide and this check, so both notifications must come from inside the
  // call.
  EXPECT_EQ(still->log, "willAppear didAppear willDisappear didDisappear ");
  EXPECT_TRUE(still->gameObject()->activeSelf());
}

TEST_F(ControllerManagerTest, DestroyedCanvasStopsListening) {
  auto* s = manager->GetController<ShellSlideScreen>();
  s->gameObject()->SetActive(true);
  // Showing the screen has registered exactly one listener, the one that must be gone after the
  // destroy.
  EXPECT_EQ(EventCenter::ListenerCount(UtilsEventType::LanguageSwitch), 1u);
  zn::GameObject::Destroy(s->gameObject());
  // The destroy request is carried out during this step, and the screen takes its listener off
  // with it.
  Frames(1);
  EXPECT_FALSE(EventCenter::HasEntry(UtilsEventType::LanguageSwitch));
  EventCenter::Broadcast(UtilsEventType::LanguageSwitch);  // nothing dangling is called
}

TEST_F(ControllerManagerTest, InitShowsGameScreenAndCheckInOnlyWhenOpen) {
  ControllerManager::gameScreenClass = "ShellStillScreen";
  ControllerManager::checkInScreenClass = "ShellSlideScreen";
  // Closed comes first because the same check-in instance serves both rounds and "inits" keeps its
  // count: 0 after the first round, 1 after the second.
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    // Captured by value, because the function is kept in a static member beyond this round of the
    // loop.
    ControllerManager::todayQiaoDao = [open] { return open; };
    manager->Init();
    auto* game = manager->GetController<ShellStillScreen>();
    EXPECT_TRUE(game->gameObject()->activeSelf());
    Frames(5);  // 0.083 s
    auto* checkIn = manager->GetController<ShellSlideScreen>();
    EXPECT_FALSE(checkIn->gameObject()->activeSelf());
    // Seven frames in all are about 0.117 s, just past the delay, while the five before were still
    // short of it.
    Frames(2);  // past 0.1 s
    EXPECT_EQ(checkIn->gameObject()->activeSelf(), open);
    EXPECT_EQ(checkIn->inits, open ? 1 : 0);
    // Hidden again so that the next round proves Init shows it, not that it was left over.
    game->gameObject()->SetActive(false);
  }
}

}  // namespace
