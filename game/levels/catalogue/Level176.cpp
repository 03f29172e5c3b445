/*
 * Completes the level after a long press on eyeET. The handler changes the role's sprite and hides
 * yanjing, then waits a second so the change can be seen. Refresh restores both.
 */
#include "game/levels/catalogue/Level176.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/PressTriggers.h"

using namespace zn;

ZN_REGISTER(Level176)

void Level176::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("role", role);
  v("yanjing", yanjing);
  v("eyeET", eyeET);
  v("dollarDM", dollarDM);
  v("normal", normal);
  v("suc", suc);
}

void Level176::Start() {
  LevelBasePage::Start();
  if (eyeET)
    eyeET->onLongPress = CallbackSlot<>::CallbackType([this] {
      if (role) role->SetSprite(suc);
      if (yanjing) yanjing->gameObject()->SetActive(false);
      After([this] { CompletionWithMousePosition(); }, 1);
    });
}

void Level176::Refresh() {
  LevelBasePage::Refresh();
  if (role) role->SetSprite(normal);
  if (yanjing) yanjing->gameObject()->SetActive(true);
  // Dragging this object has no handler here; it just needs to be put back.
  if (dollarDM) dollarDM->Return2OriginPos();
}
