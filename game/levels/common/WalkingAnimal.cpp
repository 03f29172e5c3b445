/*
 * Sets an animal's jump velocities and connects up to three buttons to it; a null button is
 * skipped. The callbacks hold their own copy of the setup, so later changes to it have no effect.
 */
#include "game/levels/common/WalkingAnimal.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/levels/archetypes/AnimalMove.h"

using namespace zn;

void WireWalkingAnimal(AnimalMove* animal, Button* left, Button* right, Button* jump, const WalkingSetup& s) {
  if (!animal) return;
  animal->jumpUpOffset = s.jumpUp;
  animal->jumpDownOffset = s.fallDown;
  Ref<AnimalMove> a(animal);
  if (left)
    left->onClick.AddListener(Callback<>([a, s] {
      // The limit is tested before the step, so at exactly -370 one more step is still taken.
      if (a && a->transform()->localPosition().x >= s.noLeftBelow) a->Moveto({-s.step, 0});
    }));
  if (right)
    right->onClick.AddListener(Callback<>([a, s] {
      if (a && a->transform()->localPosition().x <= s.noRightAbove) a->Moveto({s.step, 0});
    }));
  if (jump)
    jump->onClick.AddListener(Callback<>([a] {
      if (a) a->JumpUp();
    }));
}
