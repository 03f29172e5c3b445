/*
 * A tap on correctBtn swaps its picture and completes the level at the pointer.
 */
#include "game/levels/catalogue/Level070.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level070)

void Level070::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("tapButton", tapButton);
  v("sprite", sprite);
  v("correctBtn", correctBtn);
}

void Level070::Start() {
  LevelBasePage::Start();
  if (!correctBtn) return;
  correctBtn->onClick.AddListener(Callback<>([this] {
    // A button without an Image skips the swap but still wins.
    if (Image* img = correctBtn->GetComponent<Image>()) img->SetSprite(sprite);
    CompletionWithMousePosition();
  }));
}
