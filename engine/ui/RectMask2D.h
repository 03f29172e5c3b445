// RectMask2D lives with the canvas types; the event system honours it for hits.
#pragma once

#include "engine/render/Canvas.h"
