/*
 * Start takes the expected answer from the localized texts and shows the first picture; a shake
 * replaces it with the second. The swap goes one way, so further shakes change nothing.
 */
#include "game/levels/catalogue/Level231.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/data/Localization.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level231)

void Level231::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("image1", image1);
  v("image2", image2);
}

void Level231::Start() {
  InputNumLevel::Start();
  // Set after the base Start, so this value stands over anything the base put there.
  answer = Localization::GetText(kAnswerKey);
  if (image1) image1->gameObject()->SetActive(true);
  if (image2) image2->gameObject()->SetActive(false);
  if (auto* shake = gameObject()->GetComponent<Shake>())
    shake->shakeAction = CallbackSlot<>::CallbackType([this] {
      if (image1) image1->gameObject()->SetActive(false);
      if (image2) image2->gameObject()->SetActive(true);
    });
}
