/*
 * A click on the button completes the level, hides the button and shows the "off" picture in its
 * place. Start keeps that picture hidden until then.
 */
#include "game/levels/catalogue/Level232.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level232)

void Level232::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("button", button);
  v("imageOff", imageOff);
}

void Level232::Start() {
  LevelBasePage::Start();
  if (imageOff) imageOff->gameObject()->SetActive(false);
  if (button)
    button->onClick.AddListener(Callback<>([this] {
      Completion({});
      button->gameObject()->SetActive(false);
      if (imageOff) imageOff->gameObject()->SetActive(true);
    }));
}
