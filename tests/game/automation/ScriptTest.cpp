#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "game/automation/AutomationHost.h"
#include "game/automation/Script.h"

using namespace zn;

namespace {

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
  void Fields(FieldVisitor& v) override {
    v("btn", btn);
    v("clicks", clicks);
    v("steps", steps);
  }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};
ZN_REGISTER(ScriptProbeLevel)

class FakeHost : public AutomationHost {
 public:
  GameObject* root = nullptr;
  ScriptProbeLevel* level = nullptr;
  int frames = 0;
  bool ShowLevel(int n, bool, std::string& error) override {
    if (n != 1) {
      error = "no level " + std::to_string(n);
      return false;
    }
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
  void SetUp() override {
    World::Get().Reset();
    Input::Reset();
    EventSystem::Install();
    Camera::main()->SetScreen(750, 1334);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->rectTransform()->sizeDelta = Camera::main()->layoutSize();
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
  EXPECT_EQ(Run("level 1\n# a comment\ntap Btn\nexpect field $clicks 1\nrepeat 2 tap $btn\nexpect won\n"), 0);
  EXPECT_EQ(host.level->clicks, 3);
  EXPECT_EQ(Run("repeat $steps[1] tap @100,-200\nexpect field $clicks 5\nexpect tips 4\n"), 0);
  EXPECT_EQ(Run("tap @-300,500\nexpect field $clicks 5\n"), 0);  // a tap on nothing
}

TEST_F(ScriptTest, ATargetWithAnOffsetIsAPointThatFarFromItsCentre) {
  // Btn is 200 square about (100, -200): +50,160 reaches (150, -40), above it, so the tap misses;
  // -50,-60 lands on it.
  EXPECT_EQ(Run("tap Btn+50,160\nexpect field $clicks 0\ntap Btn+-50,-60\nexpect field $clicks 1\n"), 0);
  std::string out;
  EXPECT_EQ(Run("tap Btn+x,1\n", &out), 1);
  EXPECT_NE(out.find("bad offset in 'Btn+x,1'"), std::string::npos) << out;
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
  const char* bad[] = {"tap\n", "frobnicate x\n", "drag A B\n", "type \"open\n", "repeat 3 jump\n"};
  for (auto* s : bad) {
    std::vector<ScriptCommand> cmds;
    std::string err;
    EXPECT_FALSE(ParseScript(std::string("wait 1\n") + s, cmds, err)) << s;
    EXPECT_EQ(err.rfind("line 2:", 0), 0u) << err;
  }
}

TEST_F(ScriptTest, TimeCommandsStepFramesAndSensorsReachInput) {
  int before = host.frames;
  EXPECT_EQ(Run("wait 0.5\nframes 3\n"), 0);
  EXPECT_EQ(host.frames - before, 33);
  EXPECT_EQ(Run("tilt 0.2,-0.9,0.1\norientation face-down\nbattery 0.5 charging\nbrightness 0.25\n"), 0);
  EXPECT_NEAR(Input::acceleration().x, 0.2f, 1e-6);
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::FaceDown);
  EXPECT_EQ(Input::batteryStatus(), BatteryStatus::Charging);
  EXPECT_NEAR(Input::screenBrightness(), 0.25f, 1e-6);
}

}  // namespace
