// Whether a local position of a level's child lies outside the level: |x| beyond half its width or |y|
// beyond half its height.
#pragma once

#include "engine/core/Math.h"

namespace zn {
class RectTransform;
}

bool IsOutsideLevel(const zn::RectTransform* level, zn::Vec3 local);
bool IsOutsideLevel(zn::Vec2 levelSize, zn::Vec3 local);
