/*
 * Shows the line and completes the level as soon as the connect gesture fires, then half a second
 * later hides the line and swaps the normal picture for the solved one.
 */
#include "game/levels/catalogue/Level189.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/interaction/LevelProps.h"

using namespace zn;

ZN_REGISTER(Level189)

void Level189::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("normal", normal);
  v("suc", suc);
  v("line", line);
  v("mConnect", mConnect);
}

void Level189::Start() {
  LevelBasePage::Start();
  if (mConnect)
    mConnect->TriggerConnect += CallbackSlot<>::CallbackType([this] {
      // A gesture made after completion is ignored, so the swap isn't scheduled again.
      if (isLevelComplete) return;
      if (line) line->gameObject()->SetActive(true);
      Completion({});
      After([this] {
        if (line) line->gameObject()->SetActive(false);
        if (normal) normal->gameObject()->SetActive(false);
        if (suc) suc->gameObject()->SetActive(true);
      }, 0.5f);
    });
}
