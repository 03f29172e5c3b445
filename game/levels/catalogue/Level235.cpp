/*
 * Releasing the piece outside the level area shows obj and completes the level a second later; a
 * release inside leaves the piece where it is. Refresh hides obj and sends the piece home.
 */
#include "game/levels/catalogue/Level235.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/OutsideLevel.h"

using namespace zn;

ZN_REGISTER(Level235)

void Level235::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("obj", obj);
  v("dragMove", dragMove);
}

void Level235::Start() {
  LevelBasePage::Start();
  if (obj) obj->SetActive(false);
  if (dragMove)
    dragMove->onDragEnd = CallbackSlot<>::CallbackType([this] {
      // Tested on release only, so crossing the edge during a drag does not count.
      if (isLevelComplete || !IsOutsideLevel(rectTransform.get(), dragMove->transform()->localPosition())) return;
      if (obj) obj->SetActive(true);
      After([this] { Completion({}); }, 1);
    });
}

void Level235::Refresh() {
  LevelBasePage::Refresh();
  if (obj) obj->SetActive(false);
  if (dragMove) dragMove->Return2OriginPos();
}
