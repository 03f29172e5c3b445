/*
 * Each tap on yan1 fades its own image and yan2 together, down from yan1's current alpha. Once
 * yan2 is nearly transparent, both are switched off and the level completes a quarter of a second
 * later. Refresh switches them on again and fades them back to full.
 */
#include "game/levels/catalogue/Level021.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level021)

void Level021::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("yan1", yan1);
  v("yan2", yan2);
}

void Level021::Awake() {
  LevelBasePage::Awake();
  for (auto& d : dragMoves) {
    DragMove* m = d.get();
    if (m) m->onDragEnd = CallbackSlot<>::CallbackType([m] { m->Return2OriginPos(0.5f); });
  }
  if (!yan1) return;
  // yan1 answers clicks only and cannot be dragged away.
  yan1->enabelDrag = false;
  yan1->onClick = CallbackSlot<>::CallbackType([this] { FadeStep(); });
}

void Level021::FadeStep() {
  auto* front = yan1 ? yan1->GetComponent<Image>() : nullptr;
  if (!front || !yan2 || yan2->color().a <= 0.01f) return;
  // Starting at alpha 1, settled taps aim for about 0.67, 0.34 and 0.01.
  float to = front->color().a - 0.33f;
  Tweens::Fade(front, to, 0.5f);
  Tweens::Fade(yan2.get(), to, 0.5f).OnComplete([this] {
    if (!yan2 || yan2->color().a > 0.01f) return;
    yan1->gameObject()->SetActive(false);
    yan2->gameObject()->SetActive(false);
    After([this] { Completion({}); }, 0.25f);
  });
}

void Level021::Refresh() {
  LevelBasePage::Refresh();
  if (yan1) {
    yan1->gameObject()->SetActive(true);
    if (auto* front = yan1->GetComponent<Image>()) Tweens::Fade(front, 1, 0.5f);
  }
  if (yan2) {
    yan2->gameObject()->SetActive(true);
    Tweens::Fade(yan2.get(), 1, 0.5f);
  }
}
