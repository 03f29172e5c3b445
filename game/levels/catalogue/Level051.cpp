/*
 * Gives the player two ways to move: buttons drive animalMove, and huluobo can be dragged. The
 * level completes when animalMove reports success or when huluobo is dropped near it. Either kind
 * of failure shows the error and calls Refresh, which puts both back at their starting places.
 */
#include "game/levels/catalogue/Level051.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/archetypes/AnimalMove.h"

using namespace zn;

ZN_REGISTER(Level051)

void Level051::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("animalMove", animalMove);
  v("leftButton", leftButton);
  v("rightButton", rightButton);
  v("jumpButton", jumpButton);
  v("huluobo", huluobo);
}

void Level051::Start() {
  LevelBasePage::Start();
  // This check covers the callbacks below too, which use animalMove without testing it again.
  if (animalMove) {
    if (leftButton) leftButton->onClick.AddListener(Callback<>([this] { animalMove->Moveto({-10, 0}); }));
    if (rightButton) rightButton->onClick.AddListener(Callback<>([this] { animalMove->Moveto({10, 0}); }));
    if (jumpButton) jumpButton->onClick.AddListener(Callback<>([this] { animalMove->JumpUp(); }));
    animalMove->errorAction = CallbackSlot<>::CallbackType([this] {
      ShowError({});
      Refresh();
    });
    animalMove->correctAction = CallbackSlot<>::CallbackType([this] { Completion({}); });
  }
  if (huluobo)
    huluobo->onDragEnd = Callback<>([this] {
      if (CarrotReached()) {
        Completion({});
      } else {
        ShowError({});
        Refresh();
      }
    });
}

bool Level051::CarrotReached() const {
  if (!huluobo || !animalMove) return false;
  Vec2 d = huluobo->transform()->localPosition().xy() - animalMove->transform()->localPosition().xy();
  // Straight-line distance in local x and y, so both objects need parents with matching
  // coordinates. Offsets of 90 and 120 give exactly 150, which is still too far.
  return d.Length() < 150;
}

void Level051::Refresh() {
  LevelBasePage::Refresh();
  if (huluobo) huluobo->Return2OriginPos();
  if (animalMove) animalMove->transform()->SetPosition(animalMove->orgPosition());
}
