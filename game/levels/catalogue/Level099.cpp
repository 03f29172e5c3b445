/*
 * Wins on a click of the correct button, revealing tipImage just before completion, and hides that
 * picture again on refresh.
 */
#include "game/levels/catalogue/Level099.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/Global.h"

using namespace zn;

ZN_REGISTER(Level099)

void Level099::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("correct", correct);
  v("tipImage", tipImage);
  v("tipSprite", tipSprite);
}

void Level099::Start() {
  LevelBasePage::Start();
  if (tipImage) tipImage->SetActive(false);
  // This is shared state outside the level, overwritten on each Start, even with a null sprite.
  Global::tipSprite = tipSprite;
  if (correct)
    correct->onClick.AddListener(Callback<>([this] {
      if (tipImage) tipImage->SetActive(true);
      Completion({});
    }));
}

void Level099::Refresh() {
  LevelBasePage::Refresh();
  if (tipImage) tipImage->SetActive(false);
}
