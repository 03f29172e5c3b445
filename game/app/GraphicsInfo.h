// The graphics facts the device layer reports, read from the renderer a window opened.
#pragma once

struct SDL_Renderer;

// Sets GraphicsDeviceInfo::deviceName to the renderer's driver name. SDL tells nothing about
// graphics memory, so memorySizeMB keeps its value. False when there is no renderer.
bool FillGraphicsDeviceInfo(SDL_Renderer* renderer);
