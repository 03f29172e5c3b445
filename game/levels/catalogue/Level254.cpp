/*
 * Decides the level by which triggers are pressed: 1 or 2 sets off the bomb, while 0 and 3 held
 * together win. A wrong press swaps the bomb for the explosion and, a second later, Refresh swaps
 * them back.
 */
#include "game/levels/catalogue/Level254.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/CustomEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level254)

void Level254::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bomb", bomb);
  v("bombExplode", bombExplode);
  v("eventTriggers", eventTriggers);
}

void Level254::Start() {
  LevelBasePage::Start();
  Refresh();
  for (size_t j = 0; j < eventTriggers.size(); ++j)
    if (eventTriggers[j])
      eventTriggers[j]->onPointerDown +=
          CallbackSlot<PointerEventData&>::CallbackType([this, j](PointerEventData&) { OnPress(int(j)); });
}

void Level254::OnPress(int j) {
  if (isLevelComplete) return;
  // A list with fewer than four entries, or with an empty one, reads as not held.
  auto held = [this](int k) { return k < int(eventTriggers.size()) && eventTriggers[k] && eventTriggers[k]->isPress(); };
  if (j == 1 || j == 2) {
    ShowError({});
    if (bomb) bomb->SetActive(false);
    if (bombExplode) {
      bombExplode->SetActive(true);
      Transform* t = bombExplode->transform();
      // A second wrong press within the half second of growth starts the explosion again from a
      // fifth of its size.
      Tweens::Kill(t);
      t->SetLocalScale({0.2f, 0.2f, 1});
      Tweens::Scale(t, 1.f, 0.5f);
    }
    After([this] { Refresh(); }, 1);
  } else if ((j == 0 && held(3)) || (j == 3 && held(0))) {
    // Whichever of the two is pressed second gets here, so their order does not matter.
    Completion({});
  }
}

// Clears the won flag itself: the base restart is not called.
void Level254::Refresh() {
  isLevelComplete = false;
  if (bomb) bomb->SetActive(true);
  if (bombExplode) {
    Tweens::Kill(bombExplode->transform());
    bombExplode->transform()->SetLocalScale({1, 1, 1});
    bombExplode->SetActive(false);
  }
}
