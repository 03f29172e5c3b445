// Device facts that the engine does not measure itself. The window and the renderer fill them when
// they start; headless runs keep the defaults (a 450 × 800 portrait phone without cut-outs).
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
  static inline int width = 450;   // pixels
  static inline int height = 800;
  // The part of the screen free of cut-outs and system bars, in pixels (empty size = the whole screen).
  static inline Rect safeArea{};
  static inline DeviceOrientation orientation = DeviceOrientation::Portrait;
  static Vec2 size() { return {float(width), float(height)}; }
  static Vec2 safeAreaSize() {
    return safeArea.width > 0 && safeArea.height > 0 ? Vec2{safeArea.width, safeArea.height} : size();
  }
};

}  // namespace zn
