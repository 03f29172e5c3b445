#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace zn {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  static TouchPhase PhaseOf(int id) {
    for (auto& t : Input::touches())
      if (t.fingerId == id) return t.phase;
    return TouchPhase::Canceled;  // absent
  }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  Input::InjectPointerDown(0, {10, 10});
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
  Input::InjectPointerMove(0, {14, 13});
  Input::InjectPointerMove(0, {20, 10});
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 0));  // moves in one frame add up
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
  Input::InjectPointerUp(0, {20, 10});
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseInjectedTogetherSpanTwoFrames) {
  Input::InjectPointerDown(0, {5, 5});
  Input::InjectPointerUp(0, {5, 5});
  Input::InjectPointerDown(1, {50, 50});  // queued after the up: waits with it
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::HasPendingEvents());
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
  EXPECT_FALSE(Input::HasPendingEvents());
  // Same for keys.
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectKey(KeyCode::Space, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, FirstTouchDoublesAsTheMouse) {
  Input::InjectPointerDown(3, {100, 200});
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));
  EXPECT_EQ(Input::primaryTouchId(), 3);
  Input::InjectPointerDown(4, {300, 300});
  Input::InjectPointerMove(3, {110, 200});
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(110, 200));  // still the first finger
  Input::InjectPointerUp(3, {110, 200});
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Input::BeginFrame();
  EXPECT_EQ(Input::primaryTouchId(), -1);  // the second finger does not take over
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::mousePresent());
}

TEST_F(InputTest, TextScrollAndSensorsApplyAtTheFrame) {
  Input::InjectText("ab");
  Input::InjectText("ç");
  Input::InjectScroll(2);
  Input::SetAcceleration({0, 0, 1});
  Input::SetBattery(0.4f, BatteryStatus::Charging);
  EXPECT_EQ(Input::acceleration(), Vec3(0, -1, 0));  // not before the frame
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "abç");
  EXPECT_EQ(Input::mouseScrollDelta(), 2);
  EXPECT_EQ(Input::acceleration(), Vec3(0, 0, 1));
  EXPECT_EQ(Input::batteryStatus(), BatteryStatus::Charging);
  EXPECT_FLOAT_EQ(Input::batteryLevel(), 0.4f);
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_EQ(Input::mouseScrollDelta(), 0);
  EXPECT_EQ(Input::acceleration(), Vec3(0, 0, 1));  // sensors hold their reading
}

TEST_F(InputTest, Names) {
  DeviceOrientation o;
  ASSERT_TRUE(ParseOrientation("face-down", o));
  EXPECT_EQ(o, DeviceOrientation::FaceDown);
  EXPECT_STREQ(OrientationName(DeviceOrientation::PortraitUpsideDown), "portrait-upside-down");
  EXPECT_FALSE(ParseOrientation("sideways", o));
  KeyCode k;
  ASSERT_TRUE(ParseKeyName("Space", k));
  EXPECT_EQ(k, KeyCode::Space);
  ASSERT_TRUE(ParseKeyName("Q", k));
  EXPECT_EQ(k, KeyCode::Q);
  ASSERT_TRUE(ParseKeyName("up", k));
  EXPECT_EQ(k, KeyCode::UpArrow);
  ASSERT_TRUE(ParseKeyName("7", k));
  EXPECT_EQ(k, KeyCode::Alpha7);
  EXPECT_STREQ(KeyName(KeyCode::Escape), "escape");
  EXPECT_FALSE(ParseKeyName("hyper", k));
}

// ---- desktop translation and simulators ----

class SdlInputTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    SdlInput::SetWindowMetrics(400, 800, 800, 1600);  // a 2x high-density window
  }
  static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    SdlInput::HandleEvent(e);
  }
};

TEST_F(SdlInputTest, LeftButtonIsFingerZeroInDrawablePixels) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 1200));  // bottom-left origin, pixels
  Mouse(SDL_MOUSEMOTION, 110, 200);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(220, 1200));
  // Synthesised mouse events from a touch are ignored.
  SDL_Event fake{};
  fake.type = SDL_MOUSEBUTTONUP;
  fake.button.which = SDL_TOUCH_MOUSEID;
  fake.button.button = SDL_BUTTON_LEFT;
  SdlInput::HandleEvent(fake);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 1);
  Mouse(SDL_MOUSEBUTTONUP, 110, 200);
  Input::BeginFrame();
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, RightClickPinsDragsAndLiftsAFinger) {
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_RIGHT);
  Input::BeginFrame();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(SdlInput::pinnedFingerCount(), 1);
  // Left finger alongside the pinned one.
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 300);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 2);
  Mouse(SDL_MOUSEBUTTONUP, 300, 300);
  // Drag the pin.
  Mouse(SDL_MOUSEBUTTONDOWN, 52, 50, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEMOTION, 80, 50);
  Mouse(SDL_MOUSEBUTTONUP, 80, 50, SDL_BUTTON_RIGHT);
  Input::BeginFrame();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(160, 1500));
  // Click on it without moving: lifted.
  Mouse(SDL_MOUSEBUTTONDOWN, 80, 50, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONUP, 80, 50, SDL_BUTTON_RIGHT);
  Input::BeginFrame();
  Input::BeginFrame();  // the right button's own up waits a frame, and the lift behind it
  EXPECT_EQ(SdlInput::pinnedFingerCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, WheelPinchesTwoFingersAboutThePointer) {
  Mouse(SDL_MOUSEMOTION, 200, 400);
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.y = 1;
  SdlInput::HandleEvent(w);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  float d0 = Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
  SdlInput::HandleEvent(w);
  Input::BeginFrame();
  float d1 = Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
  EXPECT_GT(d1, d0);
  EXPECT_TRUE(Input::GetTouch(0).phase == TouchPhase::Moved || Input::GetTouch(1).phase == TouchPhase::Moved);
  SdlInput::Update(0.5);  // the wheel rests: the fingers lift
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, KeysDriveOrientationBatteryAndBrightness) {
  auto key = [](SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    SdlInput::HandleEvent(e);
  };
  key(SDLK_6, true);
  key(SDLK_6, false);
  SdlInput::Update(0.016);
  Input::BeginFrame();
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::FaceDown);
  EXPECT_GT(Input::acceleration().z, 0.8f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha6));
  key(SDLK_b, true);
  Input::BeginFrame();
  EXPECT_EQ(Input::batteryStatus(), BatteryStatus::Charging);
  float before = Input::screenBrightness();
  key(SDLK_RIGHTBRACKET, true);
  Input::BeginFrame();
  EXPECT_GT(Input::screenBrightness(), before);
  key(SDLK_F1, true);
  EXPECT_TRUE(SdlInput::helpVisible());
  EXPECT_NE(std::string(SdlInput::helpText()).find("pinch"), std::string::npos);
  key(SDLK_F1, true);
  EXPECT_FALSE(SdlInput::helpVisible());
}

// A simulator key as SDL reports it: by key and by position.
void SimKey(SDL_Keycode k, SDL_Scancode sc, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  e.key.keysym.scancode = sc;
  SdlInput::HandleEvent(e);
}

// Holds a key for `seconds` of simulator updates, then reads the frame.
void HoldFor(SDL_Keycode k, SDL_Scancode sc, double seconds) {
  SimKey(k, sc, true);
  SdlInput::Update(seconds);
  SimKey(k, sc, false);
  Input::BeginFrame();
}

TEST_F(SdlInputTest, TiltKeysTurnGravityAndTheGyroscope) {
  HoldFor(SDLK_1, SDL_SCANCODE_1, 0);  // portrait, level
  Input::SetGyroEnabled(true);
  auto near = [](Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 1e-3f; };
  // I tips the top away (towards face up) at 90 degrees a second: half a second is 45 degrees.
  HoldFor(SDLK_i, SDL_SCANCODE_I, 0.5);
  EXPECT_TRUE(near(Input::acceleration(), {0, -0.7071f, -0.7071f})) << Input::acceleration().y << "," << Input::acceleration().z;
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
  SdlInput::Update(0.5);  // released: it stays where it is
  Input::BeginFrame();
  EXPECT_TRUE(near(Input::acceleration(), {0, -0.7071f, -0.7071f}));
  // Past 0.75 g on z it reads as face up; K brings it back.
  HoldFor(SDLK_i, SDL_SCANCODE_I, 0.5);
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::FaceUp);
  HoldFor(SDLK_k, SDL_SCANCODE_K, 1.0);
  EXPECT_TRUE(near(Input::acceleration(), {0, -1, 0}));
  HoldFor(SDLK_k, SDL_SCANCODE_K, 0.5);
  EXPECT_TRUE(near(Input::acceleration(), {0, -0.7071f, 0.7071f})) << "towards you: the screen faces down";
  HoldFor(SDLK_i, SDL_SCANCODE_I, 0.5);
  // L tips the right edge down (gravity towards +x, as landscape right); J the left edge.
  HoldFor(SDLK_l, SDL_SCANCODE_L, 1.0 / 3);
  EXPECT_TRUE(near(Input::acceleration(), {0.5f, -0.866f, 0})) << Input::acceleration().x << "," << Input::acceleration().y;
  HoldFor(SDLK_l, SDL_SCANCODE_L, 2.0 / 3);
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeRight);
  HoldFor(SDLK_l, SDL_SCANCODE_L, 1.0);
  EXPECT_TRUE(near(Input::acceleration(), {1, 0, 0})) << "at most a quarter turn";
  HoldFor(SDLK_j, SDL_SCANCODE_J, 2.0);
  EXPECT_TRUE(near(Input::acceleration(), {-1, 0, 0}));
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeLeft);
  // The gyroscope is held upright facing you (x = 90); tilting turns it with the same keys.
  HoldFor(SDLK_l, SDL_SCANCODE_L, 1.0);
  Vec3 e = Input::gyroAttitude().EulerAngles();
  EXPECT_NEAR(e.x, 90, 1e-2);
  HoldFor(SDLK_l, SDL_SCANCODE_L, 0.25);
  EXPECT_TRUE(Input::gyroAttitude() == Quat::Euler(90, 0, -22.5f));
  // U / O turn it about the upright axis only; gravity does not change.
  Vec3 g = Input::acceleration();
  HoldFor(SDLK_u, SDL_SCANCODE_U, 0.5);
  EXPECT_TRUE(Input::gyroAttitude() == Quat::Euler(90, 45, -22.5f));
  EXPECT_TRUE(near(Input::acceleration(), g));
  HoldFor(SDLK_o, SDL_SCANCODE_O, 1.0);
  EXPECT_TRUE(Input::gyroAttitude() == Quat::Euler(90, -45, -22.5f));
  // An orientation key levels everything again.
  HoldFor(SDLK_1, SDL_SCANCODE_1, 0);
  EXPECT_TRUE(near(Input::acceleration(), {0, -1, 0}));
  EXPECT_TRUE(Input::gyroAttitude() == Quat::Euler(90, 0, 0));
}

TEST_F(SdlInputTest, HeldSKeyShakesAndLettingGoRestores) {
  HoldFor(SDLK_1, SDL_SCANCODE_1, 0);
  SdlInput::Update(0.016);
  Input::BeginFrame();
  Vec3 rest = Input::acceleration();
  SimKey(SDLK_s, SDL_SCANCODE_S, true);
  // Every update while S is held swings x by 3 g one way and then the other.
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    SdlInput::Update(0.016);
    Input::BeginFrame();
    xs.push_back(Input::acceleration().x);
  }
  EXPECT_TRUE(Input::GetKey(KeyCode::S));
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(std::fabs(xs[i]), 3, 1e-4) << i;
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i] * xs[i - 1], 0) << "alternates, " << i;
  SimKey(SDLK_s, SDL_SCANCODE_S, false);
  SdlInput::Update(0.016);
  Input::BeginFrame();
  EXPECT_EQ(Input::acceleration(), rest) << "at rest again once S is up";
  SdlInput::Update(0.016);
  Input::BeginFrame();
  EXPECT_EQ(Input::acceleration(), rest);
}

// The browser reads gravity and the battery itself and hands them over through these two.
TEST_F(SdlInputTest, OrientationForGravityReadings) {
  struct Case {
    Vec3 g;
    DeviceOrientation want;
  } cases[] = {
      {{0, -1, 0}, DeviceOrientation::Portrait},       {{0.1f, 0.98f, 0}, DeviceOrientation::PortraitUpsideDown},
      {{-0.9f, 0.2f, 0}, DeviceOrientation::LandscapeLeft}, {{1, 0, 0}, DeviceOrientation::LandscapeRight},
      {{0, 0, -1}, DeviceOrientation::FaceUp},         {{0, 0.3f, 0.95f}, DeviceOrientation::FaceDown},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlInput::OrientationFor(c.g), c.want) << c.g.x << "," << c.g.y << "," << c.g.z;
  // Half-way between two axes no axis dominates: the last orientation holds.
  Input::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  Input::BeginFrame();
  EXPECT_EQ(SdlInput::OrientationFor({0.6f, -0.6f, 0}), DeviceOrientation::LandscapeRight);
}

TEST_F(SdlInputTest, WithoutPowerPollingThePlatformsBatteryStays) {
  SdlInput::SetPowerPolling(false);
  Input::SetBattery(0.42f, BatteryStatus::Charging);
  Input::BeginFrame();
  SdlInput::Update(10);  // past the poll interval
  Input::BeginFrame();
  EXPECT_EQ(Input::batteryStatus(), BatteryStatus::Charging);
  EXPECT_FLOAT_EQ(Input::batteryLevel(), 0.42f);
  SdlInput::SetPowerPolling(true);
  SdlInput::Update(60);  // past the poll interval, also after the simulator's charger key held it back
  Input::BeginFrame();
  EXPECT_NE(Input::batteryLevel(), 0.42f);  // SDL's reading (or "full" when it has none) replaces it
}

}  // namespace
}  // namespace zn
