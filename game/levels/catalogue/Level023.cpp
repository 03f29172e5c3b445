/*
 * Once the base class has switched language, passes the question through HideWords with the word
 * for level 23.
 */
#include "game/levels/catalogue/Level023.h"

#include "engine/render/Text.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(Level023)

void Level023::LanguageSwitch() {
  CorrectErrorButtonsLevel::LanguageSwitch();
  if (levelQuestionText) levelQuestionText->SetText(HideWords(levelQuestionText->text(), HiddenWord(23)));
}
