// Clips the interface elements below it to its own rectangle: hits outside it are ignored, and the
// renderer scissors the subtree to it (scroll view viewports). Declared with the canvas classes.
#pragma once

#include "engine/render/Canvas.h"
