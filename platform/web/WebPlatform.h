// The browser's stand-ins for a phone's devices, installed by the browser build (see web/):
//   touch          SDL's touch events, one pointer per finger (engine/input/SdlInput)
//   accelerometer  DeviceMotionEvent (gravity included), which also gives the orientation
//   gyroscope      DeviceOrientationEvent (its attitude; the rate follows from successive ones)
//   orientation    the screen's orientation while no motion sensor reports
//   vibration      the Vibration API; without it the screen shakes, as on a desktop
//   battery        the Battery Status API where the browser has it, otherwise "unknown"
//   brightness     browsers do not tell a page the screen's brightness: it stays the simulated one
//                  ([ and ] on a keyboard), so the brightness level is passed with a skip on a phone
// The keyboard simulators of the desktop stay on, for browsers on computers.
#pragma once

namespace zn::web {

void InstallPlatform();

}  // namespace zn::web
