/*
 * Each switch, when pressed, checks whether the other is already held; the second press therefore
 * calls Light, in either order. Light swaps the dark images for the lit ones and completes the
 * level.
 */
#include "game/levels/catalogue/Level043.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level043)

void Level043::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("treesDark", treesDark);
  v("tressLight", tressLight);
  v("dragMove1", dragMove1);
  v("dragMove2", dragMove2);
}

void Level043::Start() {
  LevelBasePage::Start();
  if (dragMove1)
    dragMove1->onPointerDown = CallbackSlot<>::CallbackType([this] {
      // Only the other switch needs checking, since this handler runs on its own switch's press.
      if (dragMove2 && dragMove2->isPressing()) Light();
    });
  if (dragMove2)
    dragMove2->onPointerDown = CallbackSlot<>::CallbackType([this] {
      if (dragMove1 && dragMove1->isPressing()) Light();
    });
}

void Level043::Light() {
  for (auto& i : treesDark)
    if (i) i->gameObject()->SetActive(false);
  for (auto& i : tressLight)
    if (i) i->gameObject()->SetActive(true);
  Completion({});
}
