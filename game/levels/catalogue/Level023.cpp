#include "game/levels/catalogue/Level023.h"

#include <cstring>

#include "engine/render/Text.h"

using namespace zn;

ZN_REGISTER(Level023)

std::string HideWords(std::string text, std::initializer_list<const char*> words) {
  static const std::string open = "<color=#00000000>", close = "</color>";
  for (const char* w : words) {
    size_t n = std::strlen(w);
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + open.size() + n + close.size())) {
      text.insert(at + n, close);
      text.insert(at, open);
    }
  }
  return text;
}

void Level023::LanguageSwitch() {
  CorrectErrorButtonsLevel::LanguageSwitch();
  if (levelQuestionText) levelQuestionText->SetText(HideWords(levelQuestionText->text(), {"🐰"}));
}
