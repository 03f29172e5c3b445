// Turns SDL events and devices into Input injections, and simulates on a desktop what a phone has.
//
// Real sources, where the machine has them: touchscreen fingers (each its own pointer), the mouse,
// keys, text input and IME composition, accelerometer and gyroscope sensors, battery (power info).
// SDL's mouse-from-touch and touch-from-mouse events are switched off and filtered, so each contact
// arrives exactly once.
//
// Desktop simulators (F1 shows this list on screen):
//   left mouse button       a finger (0 unless pinned fingers hold the low ids; the first finger
//                           down also reads as the mouse)
//   right click             pins an extra finger at the pointer; right-drag moves a pinned finger;
//                           a right click on a pinned finger (without moving) lifts it
//   mouse wheel             pinch: two fingers about the pointer, apart (up) or together (down);
//                           they lift a moment after the wheel stops
//   Ctrl + mouse wheel      scroll wheel for scroll views
//   S (held)                shake the device
//   I / K                   tilt the top away / towards you;  J / L  tilt left / right
//                           (accelerometer and gyroscope)
//   U / O                   turn left / right about the screen's vertical axis (gyroscope)
//   1 .. 6                  orientation: portrait, upside down, landscape left, landscape right,
//                           face up, face down (and the matching gravity)
//   B                       battery charging on / off
//   [ / ]                   screen brightness down / up
//   F1                      this help
// The keys still reach the game as keys as well.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace zn {

class SdlInput {
 public:
  // Sets the touch/mouse hints (before the window is made) and opens the sensors that exist.
  static void Init();
  static void Shutdown();
  // Window size in points and the drawable size in pixels (they differ on high-density screens).
  static void SetWindowMetrics(int windowW, int windowH, int pixelW, int pixelH);
  static void HandleEvent(const SDL_Event& e);
  // Once a frame after the events: sensors, power, simulators; realDt in seconds.
  static void Update(double realDt);

  // Whether Update reads the power state through SDL (on by default). A platform with its own
  // battery source (the browser's) turns it off.
  static void SetPowerPolling(bool on);
  // The orientation a phone reports for a gravity reading in g (unchanged when no axis dominates).
  static DeviceOrientation OrientationFor(Vec3 gravity);

  static bool helpVisible();
  static const char* helpText();
  // Simulator state, for the overlay and tests.
  static int pinnedFingerCount();
  // Where pinned finger i (0 .. count-1) is, in screen pixels (origin bottom-left, y up).
  static Vec2 pinnedFingerPosition(int index);
};

}  // namespace zn
