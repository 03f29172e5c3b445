// Where content sits inside a rectangle: text in its label, children in a layout group. One
// definition shared by the renderer and the layout groups.
#pragma once

#include "engine/core/Reflection.h"

namespace zn {
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
}  // namespace zn

ZN_ENUM_NAMES(zn::TextAnchor, "UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight")
