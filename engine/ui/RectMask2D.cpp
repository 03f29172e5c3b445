// RectMask2D is registered with the canvas classes (engine/render/Canvas.cpp).
#include "engine/ui/RectMask2D.h"
