// Text helpers that levels share.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace zn {
class RectTransform;
class Text;
}  // namespace zn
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
std::string HideWords(std::string text, const std::string& word);

// The word a level hides in its question, in the current language: the text table's key
// "level_NNN_hidden" (the resource checker makes sure every language's question contains it).
std::string HiddenWord(int level);

// The boxes of the glyphs drawn fully transparent in a label (the words HideWords hid), in reading
// order, in the label's local space.
std::vector<zn::Rect> HiddenGlyphBoxes(zn::Text& label);

// Stands the copy of a hidden word on hidden glyphs [first, first + count) of the label, so the copy
// is seen where the word would be, whatever the language's line breaks and fitted size; a copy that
// is itself a label takes the fitted size. False (copy untouched) when there are fewer hidden glyphs.
bool CoverHiddenGlyphs(zn::Text& label, zn::RectTransform& copy, size_t first, size_t count);

// Every backslash followed by the letter n in the text becomes a line break (questions written with
// the two characters "\n" where the level's picture needs the line to break).
std::string WithLineBreaks(std::string text);

// Gives the question label a new size while its first line stays where the frame puts it: the top
// edge is kept and the text hangs from it, so a taller box never climbs over the title.
void ResizeQuestionKeepingTop(zn::Text& question, zn::Vec2 size);
