// The walking set-up that several levels share: left and right buttons step an AnimalMove by a fixed
// distance unless it is already beyond a side limit, the jump button makes it jump, and its jump and
// fall velocities are set.
#pragma once

#include "engine/core/Math.h"

namespace zn {
class Button;
}
class AnimalMove;

struct WalkingSetup {
  float step = 50;
  zn::Vec2 jumpUp{0, 200};
  zn::Vec2 fallDown{0, -200};
  float noLeftBelow = -370;  // no left step while local x < this
  float noRightAbove = 370;  // no right step while local x > this
};

void WireWalkingAnimal(AnimalMove* animal, zn::Button* left, zn::Button* right, zn::Button* jump,
                       const WalkingSetup& setup);
