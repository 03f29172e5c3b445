/*
 * Copies the SDL renderer's driver name into the device information, or returns false and leaves
 * it unchanged.
 */
#include "game/app/GraphicsInfo.h"

#include <SDL.h>

#include "platform/native/DeviceInfo.h"

bool FillGraphicsDeviceInfo(SDL_Renderer* renderer) {
  if (!renderer) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  zn::GraphicsDeviceInfo::deviceName = info.name;
  return true;
}
