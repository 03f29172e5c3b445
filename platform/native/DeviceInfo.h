// Device facts that the engine does not measure itself. The screen size follows the main camera's
// game viewport unless a size is set here; the safe area and orientation come from the device.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace zn {

struct GraphicsDeviceInfo {
  static inline std::string deviceName;
  static inline int memorySizeMB = 0;
};

struct ScreenDeviceInfo {
  static inline int width = 0;   // pixels; 0 = the main camera's viewport
  static inline int height = 0;
  // The part of the screen free of cut-outs and system bars, in pixels (empty size = the whole screen).
  static inline Rect safeArea{};
  static inline DeviceOrientation orientation = DeviceOrientation::Portrait;
  static Vec2 size();
  static Vec2 safeAreaSize() {
    return safeArea.width > 0 && safeArea.height > 0 ? Vec2{safeArea.width, safeArea.height} : size();
  }
};

}  // namespace zn
