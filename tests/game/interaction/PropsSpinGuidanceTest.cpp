/*
 * Checks the props placed in levels, the lucky spin wheel and the hand that guides the first
 * levels. Drags, contacts, gyroscope attitude or plain frames drive the props, and the tests read
 * back transforms, events and log output. The wheel goes from Stop through Run, Wait2Cut, ReadyCut
 * and Cuting until it has stopped again; a small subclass supplies its target and counts the
 * finishes. Guidance depends on stored preferences, so its tests use a directory of their own.
 * Objects that act on their fields when enabled are kept inactive until those are set.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "game/interaction/AbsLuckySpin.h"
#include "game/interaction/ComponentTool.h"
#include "game/interaction/Guidance.h"
#include "game/interaction/LevelProps.h"
#include "game/play/LevelBasePage.h"
#include "tests/game/interaction/InteractionScene.h"

namespace zn::test {
namespace {

class PropsTest : public InteractionScene {};

TEST_F(PropsTest, ConnectLineNeedsASwipeAcrossTheMiddleBand) {
  // On a picture 500 wide the band is 200 wide: beyond ±100 on both sides.
  EXPECT_TRUE(ConnectLine::Crosses(-120, 120, 500));
  EXPECT_TRUE(ConnectLine::Crosses(120, -120, 500));
  EXPECT_FALSE(ConnectLine::Crosses(-90, 300, 500));
  EXPECT_FALSE(ConnectLine::Crosses(-120, 100, 500));

  GameObject* gap = Element("Gap", canvas, {0, 0}, {500, 200});
  GameObject* marker = Element("Point", canvas, {0, 0}, {10, 10}, false);
  auto* line = gap->AddComponent<ConnectLine>();
  line->point = marker->rectTransform();
  int connects = 0;
  line->TriggerConnect += [&] { ++connects; };
  Frame();
  // Begins inside the band, so nothing connects. The end is recorded even though 300 lies past the
  // picture's edge at 250.
  Drag({-90, 0}, {300, 0});
  EXPECT_EQ(connects, 0);
  EXPECT_FLOAT_EQ(line->endDragx, 300);
  // Twenty steps of 15 units. The drag begins with the first move, so startDragx is -150 + 15 =
  // -135 and not the point pressed.
  Drag({-150, 10}, {150, -10}, 20);
  EXPECT_EQ(connects, 1);
  EXPECT_NEAR(line->startDragx, -135, 0.01f) << "the marker goes to the pointer when the drag begins";
}

TEST_F(PropsTest, GridChildrenAreCopiedFromTheFirst) {
  GameObject* grid = Element("Grid", canvas, {0, 0}, {300, 300}, false);
  GameObject* first = Element("Cell", grid, {10, 0}, {50, 50});
  first->transform()->SetLocalScale({2, 2, 1});
  EXPECT_EQ(ComponentTool::GetChildFromGrid(grid->transform(), 0), first->transform());
  // Index 3 is past the only child, so a single copy is made and put at the end: two children, not
  // four.
  Transform* copy = ComponentTool::GetChildFromGrid(grid->transform(), 3);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(grid->childCount(), 2);
  EXPECT_EQ(copy->GetSiblingIndex(), 1);
  EXPECT_EQ(copy->localScale(), (Vec3{2, 2, 1}));
  ComponentTool::HidenChildren(grid->transform());
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(copy->gameObject()->activeSelf());

  std::string lastError;
  // The sink writes to a local string, so the old one has to be put back before the test ends.
  auto old = Debug::SetSink([&](LogLevel l, const std::string& m) { if (l == LogLevel::Error) lastError = m; });
  GameObject* empty = Element("Empty", canvas, {0, 0}, {10, 10}, false);
  EXPECT_EQ(ComponentTool::GetChildFromGrid(empty->transform(), 0), nullptr);
  EXPECT_NE(lastError.find("use this method the parent at least need one child Template"), std::string::npos);
  GameObject* plain = GameObject::Create("Plain", nullptr, false);
  EXPECT_EQ(ComponentTool::getPointPos(plain, Vec2{0, 0}), Vec3{});
  EXPECT_NE(lastError.find("get pos from eventData error"), std::string::npos);
  Debug::SetSink(old);
}

TEST_F(PropsTest, SpinnersAndContactForwarding) {
  GameObject* a = Element("A", canvas, {0, 0}, {100, 100}, false);
  auto* r = a->AddComponent<rotate>();
  r->speed = 3;
  Frame(10);
  EXPECT_NEAR(a->transform()->localEulerAngles().z, 30, 0.01f);

  GameObject* zone = Element("Zone", canvas, {0, 0}, {100, 100}, false);
  zone->AddComponent<BoxCollider2D>()->isTrigger = true;
  auto* util = zone->AddComponent<ColliderUtil>();
  std::vector<GameObject*> entered;
  util->onTriggerEnter2D += [&](GameObject* g) { entered.push_back(g); };
  GameObject* mover = Element("Mover", canvas, {300, 0}, {50, 50}, false);
  mover->AddComponent<BoxCollider2D>();
  mover->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  Frame(3);
  EXPECT_TRUE(entered.empty());
  mover->rectTransform()->SetAnchoredPosition({0, 0});
  // A frame of 1/60 s is shorter than a fixed step of 0.02 s, so one frame may run no step at all.
  // Three frames cover at least two.
  Frame(3);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0], mover);
}

TEST_F(PropsTest, RotateLightTurnsTwoDegreesAFixedStep) {
  GameObject* light = Element("Light", canvas, {0, 0}, {100, 100}, false);
  light->AddComponent<rotateLight>();
  // 50 steps of 2 degrees make 100, and the 100 steps of the next 2 s add 200.
  Frame(60);  // one second: 50 fixed steps of 0.02 s, not 60 frames
  EXPECT_NEAR(light->transform()->localEulerAngles().z, 100, 0.01f);
  Frame(120);
  EXPECT_NEAR(light->transform()->localEulerAngles().z, 300, 0.01f);
  light->SetActive(false);
  Frame(30);
  EXPECT_NEAR(light->transform()->localEulerAngles().z, 300, 0.01f) << "an inactive light stands";
}

// Receives FirePoint's notice.
class FireReceiver : public Component {
  ZN_COMPONENT(FireReceiver, Component)
 public:
  std::vector<GameObject*> fired;
  // FirePoint cannot know this class, so the registered name is what leads its call here and has
  // to match.
  static void Methods(MethodRegistrar<FireReceiver>& r) { r.Add("OnPointBeFire", &FireReceiver::OnPointBeFire); }
  void OnPointBeFire(GameObject* from) { fired.push_back(from); }
};
ZN_REGISTER(FireReceiver)

TEST_F(PropsTest, FirePointTurnsOnlyAboutZWithTheGyroscope) {
  GameObject* candle = Element("Candle", canvas, {0, 0}, {60, 60}, false);
  candle->AddComponent<FirePoint>();
  EXPECT_FALSE(Input::gyroEnabled());
  Frame();
  EXPECT_TRUE(Input::gyroEnabled()) << "its first frame switches the gyroscope on";
  // Held upright facing the player (attitude x = 90), turning the phone in its own plane by 30 degrees
  // turns the candle back by 30; turning about its upright axis turns it the same way.
  struct Case {
    Vec3 attitude;
    float z;
  };
  const Case cases[] = {{{90, 0, 0}, 0}, {{90, 0, 30}, 330}, {{90, 0, -45}, 45}, {{90, 20, 0}, 20}};
  for (const Case& c : cases) {
    Input::SetGyroAttitude(Quat::Euler(c.attitude));
    Frame();
    Vec3 e = candle->transform()->localEulerAngles();
    // Adding 360 before fmod brings a negative angle into the range of the table: -30 becomes 330.
    EXPECT_NEAR(std::fmod(e.z + 360, 360), c.z, 0.05f) << c.attitude.x << "," << c.attitude.y << "," << c.attitude.z;
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, 0, 1e-3);
  }
}

TEST_F(PropsTest, FirePointTellsItsCallbackObjectWhatEntersIt) {
  GameObject* candle = Element("Candle", canvas, {0, 0}, {60, 60}, false);
  candle->AddComponent<BoxCollider2D>()->isTrigger = true;
  auto* point = candle->AddComponent<FirePoint>();
  GameObject* level = Element("Level", canvas, {0, 300}, {10, 10}, false);
  auto* receiver = level->AddComponent<FireReceiver>();
  GameObject* match = Element("Match", canvas, {300, 0}, {40, 40}, false);
  match->AddComponent<BoxCollider2D>();
  match->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  Frame(3);
  match->rectTransform()->SetAnchoredPosition({0, 0});
  Frame(3);
  EXPECT_TRUE(receiver->fired.empty()) << "no callback object: nobody is told";
  // The match is already inside and only entering is told, so it is taken out and brought back
  // once the callback object is set.
  point->CallBackObj = level;
  match->rectTransform()->SetAnchoredPosition({300, 0});
  Frame(3);
  match->rectTransform()->SetAnchoredPosition({0, 0});
  Frame(3);
  ASSERT_EQ(receiver->fired.size(), 1u) << "once on entering, not while it stays";
  EXPECT_EQ(receiver->fired[0], candle) << "with the FirePoint as its argument";
}

// ---- lucky spin ----

class TestWheel : public AbsLuckySpin {
  ZN_COMPONENT(TestWheel, AbsLuckySpin)
 public:
  float target = 0;
  int finishes = 0;
  bool stoppedAtFinish = false;
  float GetTargetAngle() override { return target; }
  // Notes IsStoped() at the moment of the call, to show that the wheel stands before the finish is
  // announced.
  void WaitOnFinishCall() override {
    ++finishes;
    stoppedAtFinish = IsStoped();
  }
};
ZN_REGISTER(TestWheel)

class LuckySpinTest : public InteractionScene {
 public:
  // The object stays inactive until target and starting angle are set, so the wheel is enabled
  // with both in place.
  TestWheel* Wheel(float startAngle, float target) {
    GameObject* g = Element("Wheel", canvas, {0, 0}, {400, 400}, false);
    g->SetActive(false);
    auto* w = g->AddComponent<TestWheel>();
    w->target = target;
    g->transform()->SetLocalEulerAngles({0, 0, startAngle});
    g->SetActive(true);
    return w;
  }
  static float Z(Component* c) { return c->transform()->localEulerAngles().z; }
};

TEST_F(LuckySpinTest, AngleMaths) {
  EXPECT_FLOAT_EQ(AbsLuckySpin::ClampAngle(-30), 330);
  EXPECT_FLOAT_EQ(AbsLuckySpin::ClampAngle(720), 360) << "exactly 360 stays 360";
  EXPECT_FLOAT_EQ(AbsLuckySpin::ClampAngle(725), 5);
  // The way still to turn, forwards, from the second angle to the first: 0 - 190 + 360 = 170.
  // Equal angles give a whole turn, not 0.
  EXPECT_FLOAT_EQ(AbsLuckySpin::AngleDifference(0, 190), 170);
  EXPECT_FLOAT_EQ(AbsLuckySpin::AngleDifference(90, 90), 360);
}

TEST_F(LuckySpinTest, TurnsFiveDegreesPerFrameAndGlidesIntoTheTarget) {
  auto* w = Wheel(0, 40);
  EXPECT_EQ(w->state, AbsLuckySpin::State::Stop);
  w->StartTurn();
  Frame();
  EXPECT_NEAR(Z(w), 5, 0.01f);
  w->TurnToStop();
  EXPECT_EQ(w->state, AbsLuckySpin::State::Wait2Cut);
  w->TurnToStop();  // ignored outside Run
  Frame(30);
  EXPECT_EQ(w->state, AbsLuckySpin::State::ReadyCut);
  float glideStart = -1;
  int frames = 0;
  while (!w->IsStoped() && frames < 2000) {
    Frame();
    ++frames;
    if (glideStart < 0 && w->state == AbsLuckySpin::State::Cuting) {
      glideStart = AbsLuckySpin::AngleDifference(40, Z(w));
    }
  }
  ASSERT_TRUE(w->IsStoped());
  EXPECT_GT(glideStart, 160);
  EXPECT_LT(glideStart, 178);
  // Passes only for a stop just short of the target: 2 degrees short reads as 2, but 2 degrees
  // past reads as 358.
  EXPECT_NEAR(AbsLuckySpin::AngleDifference(40, Z(w)), 0, 2.5f);
  EXPECT_EQ(w->finishes, 0);
  Frame(6);
  EXPECT_EQ(w->finishes, 1) << "0.1 s after the stop";
  EXPECT_TRUE(w->stoppedAtFinish);
}

TEST_F(LuckySpinTest, GlideStartsAtOnceWhenTheTargetIsInTheWindow) {
  auto* w = Wheel(190, 0);
  w->StartTurn();
  w->TurnToStop();
  // One frame short of the half second after TurnToStop, so that the next frame makes the pending
  // choice.
  Frame(29);
  w->ForceStop();  // the pending choice still runs and sets ReadyCut
  // The wheel has turned since the start, so it is put back to 190, which leaves 170 to the target
  // at 0.
  w->transform()->SetLocalEulerAngles({0, 0, 190});
  Frame();
  EXPECT_EQ(w->state, AbsLuckySpin::State::ReadyCut);
  Frame();
  EXPECT_EQ(w->state, AbsLuckySpin::State::Cuting) << "d = 170 when the frame begins";
}

TEST_F(LuckySpinTest, TimedStartAndForceStop) {
  auto* w = Wheel(0, 0);
  w->StartTurn(2);
  Frame(119);
  EXPECT_EQ(w->state, AbsLuckySpin::State::Run);
  Frame(2);
  EXPECT_EQ(w->state, AbsLuckySpin::State::Wait2Cut);
  w->ForceStop();
  float z = Z(w);
  Frame(3);
  EXPECT_FLOAT_EQ(Z(w), z) << "frozen";
  w->StartTurn(2);
  w->StartTurn(0.1f);  // already running: nothing
  // 10 frames are 0.167 s: had the second StartTurn taken effect, the wheel would have left Run by
  // now.
  Frame(10);
  EXPECT_EQ(w->state, AbsLuckySpin::State::Run);
  Frame(120);
  EXPECT_FALSE(w->IsStoped());
  w->ForceStop();
  Frame(100);
  EXPECT_EQ(w->finishes, 0);
}

TEST_F(LuckySpinTest, AutoRunAndAutoStopOnEnable) {
  GameObject* g = Element("Wheel", canvas, {0, 0}, {400, 400}, false);
  g->SetActive(false);
  // Built by hand because Wheel() returns an object that is already active, and the two flags have
  // to be set before enabling.
  auto* w = g->AddComponent<TestWheel>();
  w->isAutoRun = true;
  w->isAutoStop = true;
  g->SetActive(true);
  // No frame has run yet: both the start and the request to stop happen inside SetActive.
  EXPECT_EQ(w->state, AbsLuckySpin::State::Wait2Cut);
  Frame(600);
  EXPECT_TRUE(w->IsStoped());
  EXPECT_EQ(w->finishes, 1);
}

// ---- first-levels guidance ----

class GuidanceTest : public InteractionScene {
 public:
  // The process id in the path keeps runs side by side apart. The data directory is set before
  // DeleteAll, so that this store is the one emptied.
  void SetUp() override {
    InteractionScene::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("zn-guidance-" + std::to_string(::getpid()));
    Prefs::SetDataDir(dir_.string());
    Prefs::DeleteAll();
  }
  void TearDown() override {
    InteractionScene::TearDown();
    Prefs::DeleteAll();
    std::filesystem::remove_all(dir_);
  }
  GameObject* GuidedLevel(int number) {
    GameObject* root = Element("Level", canvas, {0, 0}, {750, 1000}, false);
    GameObject* hand = Element("Hand", root, {0, 0}, {80, 80}, false);
    // Starts hidden, so a hand seen active later was switched on by the guidance.
    hand->SetActive(false);
    root->AddComponent<LevelBasePage>()->levelIndex = number;
    root->AddComponent<SLGuidence>()->hand = hand;
    return hand;
  }
  std::filesystem::path dir_;
};

TEST_F(GuidanceTest, HandAppearsAfterEightSecondsOnTheNextGuidedLevelOnly) {
  struct Case {
    int storedCount, level;
    bool shows;
  };
  // The hand shows if the level is the stored count plus 1 and the count is below 2. A count of 0
  // leads to level 1 and 1 to level 2, while 2 shows nothing even on level 3.
  for (Case c : {Case{0, 1, true}, Case{1, 2, true}, Case{1, 1, false}, Case{2, 3, false}}) {
    SCOPED_TRACE(testing::Message() << "count " << c.storedCount << " level " << c.level);
    GuidenceManager::Instance().setGuidenCount(c.storedCount);
    EXPECT_EQ(GuidenceManager::Instance().canShowGuide(), c.storedCount < 2);
    GameObject* hand = GuidedLevel(c.level);
    // 475 frames, 5 short of 8 s. The loop below then watches up to 60 more, all of which pass
    // when no hand is due.
    Frame(60 * 8 - 5);
    EXPECT_FALSE(hand->activeSelf());
    int frames = 0;
    while (!hand->activeSelf() && frames < 60) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(hand->activeSelf(), c.shows);
    if (c.shows) {
      EXPECT_LE(frames, 7) << "just after 8 s";
      Frame(45);
      EXPECT_NEAR(hand->transform()->localScale().x, 1.2f, 0.02f) << "pulses to 1.2 in 0.75 s";
      Frame(45);
      EXPECT_NEAR(hand->transform()->localScale().x, 1.0f, 0.02f) << "and back";
    }
    // Reset clears the scene the canvas belonged to, so the next case needs a new one to build its
    // level on.
    World::Get().Reset();
    canvas = MakeCanvas("Canvas", 0);
  }
  EXPECT_EQ(Prefs::GetInt("SLGuideCount"), 2);
}

}  // namespace
}  // namespace zn::test
