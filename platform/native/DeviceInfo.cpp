/*
 * Reports the configured screen size, or the main camera's viewport when either dimension is
 * unset.
 */
#include "platform/native/DeviceInfo.h"

#include "engine/render/Camera.h"

namespace zn {

Vec2 ScreenDeviceInfo::size() {
  if (width > 0 && height > 0) return {float(width), float(height)};
  Rect v = Camera::main()->viewport();
  return {v.width, v.height};
}

}  // namespace zn
