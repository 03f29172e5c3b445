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

}  // namespace
}  // namespace zn
