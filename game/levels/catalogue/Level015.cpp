/*
 * Turns the question text into the right answer by making it a button, while a tap on btn counts
 * as wrong.
 */
#include "game/levels/catalogue/Level015.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/levels/common/WrongTap.h"

using namespace zn;

ZN_REGISTER(Level015)

void Level015::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btn", btn);
}

void Level015::Start() {
  LevelBasePage::Start();
  if (btn) btn->onClick.AddListener(WrongTapAtPointer(*this));
  if (!levelQuestionText) return;
  // Without this the text would receive no pointer hits, and the button on it could not be tapped.
  levelQuestionText->raycastTarget = true;
  GameObject* q = levelQuestionText->gameObject();
  Button* b = q->GetComponent<Button>();
  if (!b) b = q->AddComponent<Button>();
  b->onClick.AddListener(Callback<>([this] { CompletionWithMousePosition(); }));
}
