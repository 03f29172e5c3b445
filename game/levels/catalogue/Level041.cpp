/*
 * Judges each tap by button index and by where the first button and the question stand at that
 * moment. Refresh moves the question back to the position saved in Start.
 */
#include "game/levels/catalogue/Level041.h"

#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level041)

void Level041::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("allButton", allButton);
  v("_loc", _loc);
}

void Level041::Start() {
  LevelBasePage::Start();
  if (levelQuestionText) _loc = levelQuestionText->transform()->localPosition();
  for (size_t k = 0; k < allButton.size(); ++k)
    if (allButton[k]) allButton[k]->onClick.AddListener(Callback<>([this, k] { OnTap(int(k)); }));
}

bool Level041::FirstAboveQuestion() const {
  // With the button or the question missing, the answer is false and every tap is an error.
  if (allButton.empty() || !allButton[0] || !levelQuestionText) return false;
  // Compared on the screen: the button and the question need not share a parent.
  return allButton[0]->transform()->position().y > levelQuestionText->transform()->position().y;
}

void Level041::OnTap(int k) {
  // Tapping the first button too early is an error as well, but it can be tapped again.
  if (k == 0 && FirstAboveQuestion()) CompletionWithMousePosition();
  else ShowErrorWithMousePosition(false);
}

void Level041::Refresh() {
  LevelBasePage::Refresh();
  if (levelQuestionText) levelQuestionText->transform()->SetLocalPosition(_loc);
}
