// Text helpers that levels share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace zn {
class Text;
}
class LevelBasePage;

// Every occurrence of each word wrapped, unchanged, in a fully transparent colour tag: the word keeps
// its place in the laid-out text but is not seen.
std::string HideWords(std::string text, std::initializer_list<const char*> words);

// Where the first occurrence of `word` is drawn in the label's laid-out text (tags do not count, a
// hidden word is found like a visible one): its box in the label's local space, one line high.
// False when the word is not on a visible line.
bool FindDrawnWord(zn::Text& label, std::string_view word, zn::Rect& where);

// Stands `copy` (a label standing in for a hidden word) exactly on the first of `words` drawn in
// `label`: its centre on the word's, showing that word at the font size the label is drawn at (after
// best fit).
// Returns the word placed, or empty when none is drawn (the copy then stays where it was).
std::string PlaceOnDrawnWord(zn::Text& label, std::initializer_list<const char*> words, zn::Text& copy);

// The title's copy: a clone of the level title (`levelTitleText`) under the level root at the title's
// anchored position, showing only the number, while the title keeps showing only "Lv.":
// copy "<color=#00000000>Lv.</color>N", title "Lv.<color=#00000000>N</color>". Null without a title.
zn::Text* SplitTitleCopy(LevelBasePage& level, int number);
