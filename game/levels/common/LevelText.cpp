#include "game/levels/common/LevelText.h"

#include <cstdio>
#include <cstring>

#include "game/data/Localization.h"

std::string HideWords(std::string text, std::initializer_list<const char*> words) {
  static const std::string open = "<color=#00000000>", close = "</color>";
  for (const char* w : words) {
    size_t n = std::strlen(w);
    if (n == 0) continue;
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + open.size() + n + close.size())) {
      text.insert(at + n, close);
      text.insert(at, open);
    }
  }
  return text;
}

std::string HideWords(std::string text, const std::string& word) { return HideWords(std::move(text), {word.c_str()}); }

std::string HiddenWord(int level) {
  char key[32];
  std::snprintf(key, sizeof key, "level_%03d_hidden", level);
  return Localization::GetText(key);
}
