/*
 * Runs automation scripts against a small scene with one button and checks the effects on
 * components, input, clock and random numbers. Source text goes through ParseScript into commands,
 * which ScriptRunner carries out through an AutomationHost; the fake host here steps the real
 * world, so taps and keys travel through the real input and event code. Faults come in two kinds:
 * text that cannot be parsed is refused before anything runs, while a command that fails as it
 * runs gives exit code 1 and a message. World and input state carry over from one Run to the next
 * within a test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Text.h"
#include "engine/ui/EventSystem.h"
#include "game/automation/AutomationHost.h"
#include "game/automation/Script.h"
#include "game/data/Localization.h"
#include "game/engagement/EngagementTime.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/DeviceClock.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

namespace {

// Adds nothing to Graphic; the tests attach it to the objects that a finger has to hit.
class ScriptProbeGraphic : public Graphic {
  ZN_COMPONENT(ScriptProbeGraphic, Graphic)
};
ZN_REGISTER(ScriptProbeGraphic)

// A level-like component: counts clicks on its button, wins on the third.
class ScriptProbeLevel : public Component, public IPointerClickHandler {
  ZN_COMPONENT(ScriptProbeLevel, Component)
 public:
  Ref<GameObject> btn;
  int clicks = 0;
  std::vector<int> steps{1, 2, 3};
  // The names listed here are the ones scripts can reach: $btn as a target, $clicks as a value,
  // $steps[1] as an element. A name that is not listed, such as $nope, is reported as a missing
  // field.
  void Fields(FieldVisitor& v) override {
    v("btn", btn);
    v("clicks", clicks);
    v("steps", steps);
  }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};
ZN_REGISTER(ScriptProbeLevel)

// Counts what the input layer reports for the space key, frame by frame.
class ScriptKeyProbe : public Component {
  ZN_COMPONENT(ScriptKeyProbe, Component)
 public:
  int downs = 0, ups = 0, heldFrames = 0;
  // Asks for the per-frame Update call on which the counters below depend.
  uint8_t UpdateMask() const override { return kUpdate; }
  void Update() override {
    // Each query is true or false for the current frame and adds 1 or 0, so the totals are numbers
    // of frames.
    downs += Input::GetKeyDown(KeyCode::Space);
    ups += Input::GetKeyUp(KeyCode::Space);
    heldFrames += Input::GetKey(KeyCode::Space);
  }
};
ZN_REGISTER(ScriptKeyProbe)

class FakeHost : public AutomationHost {
 public:
  // Both pointers are set by the fixture and refer to objects that belong to the world, so they
  // are good only until the next world reset.
  GameObject* root = nullptr;
  ScriptProbeLevel* level = nullptr;
  int frames = 0;
  bool drawWhileShowing = false;
  // Level 1 is the only one that exists. The error text for others ends up in the runner's output,
  // which the failure test looks for.
  bool ShowLevel(int n, bool, std::string& error) override {
    if (n != 1) {
      error = "no level " + std::to_string(n);
      return false;
    }
    if (drawWhileShowing) Random::NextU64();  // as the game screen does, for its advert chance
    return true;
  }
  GameObject* LevelRoot() override { return root; }
  Component* LevelComponent() override { return level; }
  Component* FindScreenOrPopup(const std::string&) override { return nullptr; }
  bool LevelWon() override { return level->clicks >= 3; }
  int LevelErrors() override { return 0; }
  int CurrentLevelNumber() override { return 1; }
  int Tips() override { return 4; }
  bool PopupOpen(const std::string&) override { return false; }
  // Time in a script passes through this call, so the frame count shows how long a command took
  // and whether it took any time at all.
  void StepFrame() override {
    ++frames;
    World::Get().Step(1.0f / 60, 1.0 / 60);
  }
  bool Screenshot(const std::string&, std::string& e) override {
    e = "no renderer";
    return false;
  }
};

class ScriptTest : public ::testing::Test {
 protected:
  // The button is 200 square and centred on (100, -200), so it covers x from 0 to 200 and y from
  // -300 to -100. The taps in the tests are chosen against that area.
  void SetUp() override {
    World::Get().Reset();
    Input::Reset();
    EventSystem::Install();
    Camera::main()->SetScreen(750, 1334);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->rectTransform()->sizeDelta = Camera::main()->layoutSize();
    // One layout unit is 0.01 world units; the two-finger tests multiply by 100 to get back.
    canvas->rectTransform()->SetLocalScale({0.01f, 0.01f, 1});
    host.root = GameObject::Create("Level001", canvas);
    host.root->rectTransform()->SetStretch();
    GameObject* b = GameObject::Create("Btn", host.root);
    b->rectTransform()->sizeDelta = {200, 200};
    b->rectTransform()->SetAnchoredPosition({100, -200});
    b->AddComponent<ScriptProbeGraphic>();
    host.level = b->AddComponent<ScriptProbeLevel>();
    host.level->btn = b;
  }
  void TearDown() override { World::Get().Reset(); }
  // Expects the text to parse, so tests of parse errors call ParseScript directly. A new runner is
  // made for each call: what lasts between calls is in the world, the input layer and the host,
  // not in the runner.
  int Run(const std::string& src, std::string* output = nullptr) {
    std::vector<ScriptCommand> cmds;
    std::string err;
    EXPECT_TRUE(ParseScript(src, cmds, err)) << err;
    std::ostringstream out;
    int rc = ScriptRunner(host, out).Run(cmds);
    if (output) *output = out.str();
    return rc;
  }
  FakeHost host;
};

TEST_F(ScriptTest, TapsThroughTheEventSystemAndChecksFields) {
  // One tap plus two repeated ones makes three clicks, the number at which the host reports a win.
  EXPECT_EQ(Run("level 1\n# a comment\ntap Btn\nexpect field $clicks 1\nrepeat 2 tap $btn\nexpect won\n"), 0);
  EXPECT_EQ(host.level->clicks, 3);
  // Indexes start at 0, so $steps[1] is 2 and the count goes from 3 to 5.
  EXPECT_EQ(Run("repeat $steps[1] tap @100,-200\nexpect field $clicks 5\nexpect tips 4\n"), 0);
  EXPECT_EQ(Run("tap @-300,500\nexpect field $clicks 5\n"), 0);  // a tap on nothing
}

TEST_F(ScriptTest, ATargetWithAnOffsetIsAPointThatFarFromItsCentre) {
  // Btn is 200 square about (100, -200): +50,160 reaches (150, -40), above it, so the tap misses;
  // -50,-60 lands on it.
  EXPECT_EQ(Run("tap Btn+50,160\nexpect field $clicks 0\ntap Btn+-50,-60\nexpect field $clicks 1\n"), 0);
  std::string out;
  // The offset is examined when the command runs, not by the parser, so the script parses and then
  // fails with code 1.
  EXPECT_EQ(Run("tap Btn+x,1\n", &out), 1);
  EXPECT_NE(out.find("bad offset in 'Btn+x,1'"), std::string::npos) << out;
}

TEST_F(ScriptTest, LocateFindsWhereACommandWouldAim) {
  std::ostringstream out;
  ScriptRunner runner(host, out);
  Vec2 p, q;
  bool shown = false;
  std::string error;
  ASSERT_TRUE(runner.Locate("$btn", p, shown, error)) << error;
  EXPECT_TRUE(shown);
  // The level root fills a canvas of the layout's size, so the button's anchored position is also
  // its position in layout units.
  EXPECT_EQ(p, Camera::main()->LayoutToScreen({100, -200}));
  ASSERT_TRUE(runner.Locate("Btn+50,0", q, shown, error)) << error;
  EXPECT_EQ(q, Camera::main()->LayoutToScreen({150, -200}));
  // A hidden object is still located, with shown set to false; a path that matches nothing makes
  // the call itself fail.
  host.level->btn->SetActive(false);
  ASSERT_TRUE(runner.Locate("Btn", p, shown, error)) << error;
  EXPECT_FALSE(shown);
  EXPECT_FALSE(runner.Locate("Nothing/Here", p, shown, error));
  EXPECT_NE(error.find("no object 'Nothing/Here'"), std::string::npos) << error;
  EXPECT_EQ(host.frames, 0);  // looking steps nothing
  EXPECT_EQ(host.level->clicks, 0);
}

TEST_F(ScriptTest, FailuresNameLineCommandExpectedAndFound) {
  struct Case {
    std::string script, mustContain;
  };
  const Case cases[] = {
      {"tap Btn\nexpect field $clicks 7\n", "line 2: expect field $clicks 7"},
      {"expect field $clicks 70\n", "found "},
      {"tap Nowhere/Thing\n", "no object 'Nowhere/Thing'"},
      {"expect won\n", "expected the level won"},
      {"level 9\n", "no level 9"},
      {"expect field $nope 1\n", "no field 'nope'"},
      {"expect text Btn \"x\"\n", "has no text"},
  };
  for (auto& c : cases) {
    std::string out;
    EXPECT_EQ(Run(c.script, &out), 1) << c.script;
    EXPECT_NE(out.find(c.mustContain), std::string::npos) << out;
  }
}

TEST_F(ScriptTest, ParseErrorsGiveTheLine) {
  // These are faults of form, such as missing words or a wrong joining word. Arguments of the
  // right shape but with bad values, like an unknown key name, pass the parser and fail at run
  // time in other tests.
  const char* bad[] = {"tap\n", "frobnicate x\n", "drag A B\n", "type \"open\n", "repeat 3 jump\n",
                       "drag A to B and C\n", "drag A to B or C to D\n", "drag A to B and C to D for 2\n",
                       "key space sideways\n", "clock 2026-12-24\n", "gyro\n"};
  for (auto* s : bad) {
    std::vector<ScriptCommand> cmds;
    std::string err;
    EXPECT_FALSE(ParseScript(std::string("wait 1\n") + s, cmds, err)) << s;
    EXPECT_EQ(err.rfind("line 2:", 0), 0u) << err;
  }
}

// Nesting and line length are bounded, so a hostile script costs time linear in its size.
TEST_F(ScriptTest, DeepNestingAndHugeLinesAreParseErrors) {
  std::string nested;
  // Eight nested repeats are accepted; the extra one added below makes nine and is refused.
  for (int i = 0; i < 8; ++i) nested += "repeat 2 ";
  std::vector<ScriptCommand> cmds;
  std::string err;
  EXPECT_TRUE(ParseScript(nested + "frames 1\n", cmds, err)) << err;
  EXPECT_FALSE(ParseScript("repeat 2 " + nested + "frames 1\n", cmds, err));
  EXPECT_NE(err.find("nested"), std::string::npos) << err;
  std::string huge;
  // 30000 repeats of nine characters make one line of 270,000 characters, which must end in an
  // ordinary error with its line number.
  for (int i = 0; i < 30000; ++i) huge += "repeat 1 ";
  EXPECT_FALSE(ParseScript("wait 1\n" + huge + "frames 1\n", cmds, err));
  EXPECT_EQ(err.rfind("line 2:", 0), 0u) << err;
}

TEST_F(ScriptTest, TimeCommandsStepFramesAndSensorsReachInput) {
  int before = host.frames;
  EXPECT_EQ(Run("wait 0.5\nframes 3\n"), 0);
  // Half a second is 30 frames at 60 a second, and 3 more make 33.
  EXPECT_EQ(host.frames - before, 33);
  EXPECT_EQ(Run("tilt 0.2,-0.9,0.1\norientation face-down\nbattery 0.5 charging\nbrightness 0.25\n"), 0);
  EXPECT_NEAR(Input::acceleration().x, 0.2f, 1e-6);
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::FaceDown);
  EXPECT_EQ(Input::batteryStatus(), BatteryStatus::Charging);
  EXPECT_NEAR(Input::screenBrightness(), 0.25f, 1e-6);
}

TEST_F(ScriptTest, KeyDownHoldsTheKeyUntilKeyUp) {
  auto* probe = host.root->AddComponent<ScriptKeyProbe>();
  EXPECT_EQ(Run("key space down\nframes 10\n"), 0);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(probe->ups, 0);
  // The key command takes one frame of its own, in which the key is already held, and the ten
  // frames after it bring the total to 11.
  EXPECT_EQ(probe->heldFrames, 11);
  EXPECT_EQ(Run("key space up\n"), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(probe->ups, 1);
  // Press-and-release keeps its meaning: down one frame, up the next.
  EXPECT_EQ(Run("key space\n"), 0);
  EXPECT_EQ(probe->downs, 2);
  EXPECT_EQ(probe->ups, 2);
  // The key is held for just one frame here; in the release frame GetKey is already false, so 11
  // becomes 12.
  EXPECT_EQ(probe->heldFrames, 12);
  // The arrow keys named "down" and "up" read the same way.
  EXPECT_EQ(Run("key down down\nframes 2\n"), 0);
  EXPECT_TRUE(Input::GetKey(KeyCode::DownArrow));
  // The first word after key is the key's name and the second its state. The first line releases
  // the down arrow, while the second, having no state, presses and releases the up arrow, so
  // neither stays held.
  EXPECT_EQ(Run("key down up\nkey up\n"), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::DownArrow));
  EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
  std::string out;
  EXPECT_EQ(Run("key nokey down\n", &out), 1);
  EXPECT_NE(out.find("unknown key 'nokey'"), std::string::npos) << out;
}

TEST_F(ScriptTest, GyroSetsTheAttitudeAndTheRateFollowsFromTheChange) {
  Input::SetGyroEnabled(true);
  EXPECT_EQ(Run("gyro 10,20,30\n"), 0);
  Vec3 e = Input::gyroAttitude().EulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
  // The zero attitude comes first to give a known starting point, so the rate measured afterwards
  // belongs to the 3 degree step alone.
  EXPECT_EQ(Run("gyro 0,0,0\ngyro 0,0,3\n"), 0);
  // 3 degrees about z within one frame of 1/60 s.
  Vec3 rate = Input::gyroRotationRate();
  EXPECT_NEAR(rate.z, 180, 0.5);
  EXPECT_NEAR(rate.x, 0, 1e-3);
  // Only x changes, by 2 degrees in one frame, which is 120 degrees a second. The attitude is
  // already turned 3 degrees about z, so this also shows about which axis the rate is given.
  EXPECT_EQ(Run("gyro 2,0,3\n"), 0);
  EXPECT_NEAR(Input::gyroRotationRate().x, 120, 0.5) << "about the device's own x axis";
  EXPECT_EQ(Run("frames 1\n"), 0);
  EXPECT_EQ(Input::gyroRotationRate(), (Vec3{0, 0, 0})) << "a resting attitude turns at no rate";
  // A switched-off gyroscope reads nothing.
  Input::SetGyroEnabled(false);
  EXPECT_EQ(Run("gyro 0,90,0\n"), 0);
  EXPECT_EQ(Input::gyroAttitude(), Quat::Identity());
  EXPECT_EQ(Input::gyroRotationRate(), (Vec3{0, 0, 0}));
  std::string out;
  EXPECT_EQ(Run("gyro 1,2\n", &out), 1);
  EXPECT_NE(out.find("gyro X,Y,Z"), std::string::npos) << out;
}

TEST_F(ScriptTest, ClockSetsTheOneDeviceClockWhichRunsOnWithGameTime) {
  EXPECT_EQ(Run("clock 2026-12-24 23:59:58\n"), 0);
  CivilTime c = DateTime::Now().Fields();
  EXPECT_EQ((std::array{c.year, c.month, c.day, c.hour, c.minute, c.second}), (std::array{2026, 12, 24, 23, 59, 58}));
  int64_t day = EngagementTime::DayIndex(EngagementTime::Now(), false);
  // Three seconds from 23:59:58 lead to 00:00:01, so the wait crosses midnight and the date has to
  // change along with the time.
  EXPECT_EQ(Run("wait 3\n"), 0);
  c = DateTime::Now().Fields();
  EXPECT_EQ((std::array{c.year, c.month, c.day, c.hour, c.minute, c.second}), (std::array{2026, 12, 25, 0, 0, 1}));
  EXPECT_EQ(EngagementTime::DayIndex(EngagementTime::Now(), false), day + 1) << "the daily features see the new day";
  EXPECT_EQ(DateTime::Now().unixMs() / 1000, EngagementTime::Now());
  // Not a date: refused with the form, the clock untouched.
  for (const char* bad : {"clock 2026-13-01 00:00:00\n", "clock 2026-02-30 10:00:00\n", "clock 2026-1-5 10:00:00\n",
                          "clock tomorrow noon\n"}) {
    std::string out;
    EXPECT_EQ(Run(bad, &out), 1) << bad;
    EXPECT_NE(out.find("clock YYYY-MM-DD HH:MM:SS"), std::string::npos) << out;
  }
  // Still the 25th, the day reached before the refused commands.
  EXPECT_EQ(DateTime::Now().Fields().day, 25);
  World::Get().Reset();
  EXPECT_FALSE(DeviceClock::isSet()) << "a world reset gives the system clock back";
}

class ScriptTwoFingerTest : public ScriptTest {
 protected:
  // Makes a 120 square picture that can be dragged, placed in layout units, and returns its drag
  // component.
  DragMoveEventTrigger* Picture(const char* name, Vec2 pos) {
    GameObject* g = GameObject::Create(name, host.root);
    g->rectTransform()->sizeDelta = {120, 120};
    g->rectTransform()->SetAnchoredPosition(pos);
    g->AddComponent<ScriptProbeGraphic>();
    return g->AddComponent<DragMoveEventTrigger>();
  }
  // Undoes the canvas scale of 0.01, so that results can be compared with the coordinates written
  // in scripts.
  static Vec2 Layout(Component* c) { return (c->transform()->position() * 100).xy(); }
};

TEST_F(ScriptTwoFingerTest, TwoFingersDragTwoPicturesAtOnce) {
  auto* a = Picture("A", {-200, 300});
  auto* b = Picture("B", {200, 300});
  // One command moves both fingers over the same half second, A straight down and B up and to the
  // right, so mixed-up fingers would leave a picture far from its target.
  EXPECT_EQ(Run("drag A to @-200,-100 and B to @250,500 in 0.5\nframes 1\n"), 0);
  // Each picture keeps the point its finger pressed under that finger, so each lands on its target.
  EXPECT_LT(Vec2::Distance(Layout(a), {-200, -100}), 0.5f) << Layout(a).x << "," << Layout(a).y;
  EXPECT_LT(Vec2::Distance(Layout(b), {250, 500}), 0.5f) << Layout(b).x << "," << Layout(b).y;
  EXPECT_EQ(Input::touchCount(), 0) << "both fingers lifted";
}

TEST_F(ScriptTwoFingerTest, FingerCommandsHoldTwoDragsOpenTogether) {
  auto* a = Picture("A", {-200, 300});
  auto* b = Picture("B", {200, 300});
  std::string script = "finger 0 down A\nfinger 1 down B\n";
  // Ten small steps in turn: finger 0 goes down 30 units a step, from 300 to 0, and finger 1 goes
  // right 10 a step, from 200 to 300.
  for (int i = 1; i <= 10; ++i) {
    script += "finger 0 move @-200," + std::to_string(300 - 30 * i) + "\n";
    script += "finger 1 move @" + std::to_string(200 + 10 * i) + ",300\n";
  }
  EXPECT_EQ(Run(script + "expect field $clicks 0\n"), 0);
  // Both fingers are still down although the script has ended, because nothing has lifted them
  // yet.
  EXPECT_EQ(Input::touchCount(), 2);
  // Each follows its own finger.
  EXPECT_LT(Vec2::Distance(Layout(a), {-200, 0}), 0.5f) << Layout(a).x << "," << Layout(a).y;
  EXPECT_LT(Vec2::Distance(Layout(b), {300, 300}), 0.5f) << Layout(b).x << "," << Layout(b).y;
  EXPECT_EQ(Run("finger 0 up @-200,0\nfinger 1 up @300,300\nframes 1\n"), 0);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_LT(Vec2::Distance(Layout(a), {-200, 0}), 0.5f) << "a lifted finger leaves its picture where it is";
}

TEST_F(ScriptTest, TypeShownTypesWhatALabelShows) {
  GameObject* note = GameObject::Create("Note", host.root);
  note->AddComponent<Text>()->SetText("TULIP 42");
  EXPECT_EQ(Run("type-shown Note\n"), 0);
  // The typed text belongs to the command's last frame and can still be read because no frame has
  // been stepped since.
  EXPECT_EQ(Input::inputString(), "TULIP 42") << "the frame after the command saw the label's text typed";
  std::string out;
  EXPECT_EQ(Run("type-shown Btn\n", &out), 1) << "an object without a label has nothing to read";
  EXPECT_NE(out.find("has no text"), std::string::npos) << out;
}

TEST_F(ScriptTest, TypeLocalisedTypesTheWordOfTheCurrentLanguage) {
  // A small table with one row of words; the last argument makes cn the current language, so that
  // column must be the one typed.
  Localization::Init("Key,en,cn,pt,es,de,ja\nlevel_x_word,FROG,青蛙,SAPO,RANA,FROSCH,カエル\n", "cn");
  EXPECT_EQ(Run("type-localised level_x_word\n"), 0);
  EXPECT_EQ(Input::inputString(), "青蛙");
  std::string out;
  EXPECT_EQ(Run("type-localised level_x_missing\n", &out), 1);
  EXPECT_NE(out.find("no text"), std::string::npos) << out;
  // The fixture resets the world but not this table, so the test removes it itself.
  Localization::Clear();
}

TEST_F(ScriptTest, SeedRestartsTheGameRandomGenerator) {
  EXPECT_EQ(Run("seed 42\n"), 0);
  // The range is wide, so equal numbers after reseeding are very unlikely to be chance. Two draws
  // are compared to show that the sequence repeats and not just its first value.
  int a = Random::Range(0, 1 << 30), b = Random::Range(0, 1 << 30);
  EXPECT_EQ(Run("seed 42\n"), 0);
  EXPECT_EQ(Random::Range(0, 1 << 30), a);
  EXPECT_EQ(Random::Range(0, 1 << 30), b);
  EXPECT_EQ(Run("seed 43\n"), 0);
  EXPECT_NE(Random::Range(0, 1 << 30), a);
  std::string out;
  EXPECT_EQ(Run("seed -1\n", &out), 1);
  EXPECT_NE(out.find("bad seed"), std::string::npos) << out;
}

TEST_F(ScriptTest, ASeedRightBeforeALevelHoldsAsTheLevelAppearsWhateverTheHostDraws) {
  Random::Seed(7);
  // The first number that seed 7 gives, taken directly from the generator as the reference.
  const uint64_t first = Random::NextU64();
  // The host now uses up a number while it shows the level. The reference can come up again
  // afterwards only if the runner seeds once more when the level is there.
  host.drawWhileShowing = true;
  EXPECT_EQ(Run("seed 7\nlevel 1\n"), 0);
  EXPECT_EQ(Random::NextU64(), first) << "the level's first frame draws from the seed";
  // With another command between the two, the seed is not applied again, so the host's draw has
  // already taken the first number.
  EXPECT_EQ(Run("seed 7\nexpect field $clicks 0\nlevel 1\n"), 0);
  EXPECT_NE(Random::NextU64(), first) << "only a level shown right after the seed is seeded again";
}

}  // namespace
