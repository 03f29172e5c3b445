// Raw input and sensors, polled once per frame. Positions are screen pixels, origin bottom-left, y up.
// Real device sources (SDL touch, sensors, power) and the desktop simulators both write here through
// the injection calls, as does the automation runner; everything is applied at the frame's input phase.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zn {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

enum class KeyCode {
  None, Space, Return, Escape, Backspace, Tab, Delete, LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, LeftShift, RightShift, LeftControl, RightControl,
  PageUp, PageDown, Home, End,
  Count
};

class Input {
 public:
  // ---- reading (game code) ----
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // Button 0 = primary (the first touch doubles as it), 1 = secondary, 2 = middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame (UTF-8), and the current IME composition.
  static const std::string& inputString();
  static const std::string& compositionString();
  // Acceleration in g, device axes (x right, y up the screen, z out of the screen towards the viewer
  // is negative: lying face up reads (0, 0, -1)).
  static Vec3 acceleration();
  static DeviceOrientation deviceOrientation();
  static bool gyroEnabled();
  static void SetGyroEnabled(bool on);
  // The gyroscope's attitude (identity while the gyroscope is off; lying face up reads identity, held
  // upright facing the player Euler x = 90), and its rotation rate in degrees per second about the
  // device axes, from the change of attitude over the last frame.
  static Quat gyroAttitude();
  static Vec3 gyroRotationRate();
  static BatteryStatus batteryStatus();
  static float batteryLevel();
  // Screen brightness 0..1 as the device (or the simulator) reports it.
  static float screenBrightness();
  static float mouseScrollDelta();
  // For the event system: the finger that doubles as the mouse (-1 when none), whether a real mouse
  // has reported at all, and its own position.
  static int primaryTouchId();
  static bool mousePresent();
  static Vec2 rawMousePosition();

  // ---- feeding (platform layer, simulators, automation) ----
  // Pointer k goes down/moves/up at a screen position; id 0 is the mouse, touches use their finger id.
  static void InjectPointerDown(int id, Vec2 screen);
  static void InjectPointerMove(int id, Vec2 screen);
  static void InjectPointerUp(int id, Vec2 screen);
  static void InjectMouseButton(int button, bool down, Vec2 screen);
  static void InjectMouseMove(Vec2 screen);
  static void InjectKey(KeyCode key, bool down);
  static void InjectText(const std::string& utf8);
  static void InjectComposition(const std::string& utf8);
  static void InjectScroll(float delta);
  static void SetAcceleration(Vec3 g);
  static void SetDeviceOrientation(DeviceOrientation o);
  static void SetGyroAttitude(Quat q);
  static void SetBattery(float level, BatteryStatus status);
  static void SetScreenBrightness(float v);
  // Whether a text field wants typed text (the platform layer opens the on-screen keyboard / IME).
  static void SetTextInputActive(bool on);
  static bool textInputActive();

  // Applies everything injected since the last frame (called once per frame by the input phase).
  // A release injected in the same frame as its press (or a press right after a release of the same
  // pointer or key) waits for the next frame, and so does everything queued after it: a tap injected
  // at once still reads as down in one frame and up in a later one.
  static void BeginFrame();
  // Events injected but not yet applied (the automation runner steps frames until this is false).
  static bool HasPendingEvents();
  static void Reset();
  // Adds BeginFrame to the frame's input phase and Reset to the world's reset (idempotent).
  static void Install();
};

const char* OrientationName(DeviceOrientation o);
bool ParseOrientation(const std::string& name, DeviceOrientation& out);
bool ParseKeyName(const std::string& name, KeyCode& out);
const char* KeyName(KeyCode key);

}  // namespace zn
