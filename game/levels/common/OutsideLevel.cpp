/*
 * Tests a point against half the level's size on each axis; the edge itself counts as inside, and
 * a null level gives false.
 */
#include "game/levels/common/OutsideLevel.h"

#include <cmath>

#include "engine/core/Transform.h"

using namespace zn;

bool IsOutsideLevel(Vec2 size, Vec3 p) { return std::fabs(p.x) > size.x / 2 || std::fabs(p.y) > size.y / 2; }

bool IsOutsideLevel(const RectTransform* level, Vec3 p) {
  return level && IsOutsideLevel(level->rect().size(), p);
}
