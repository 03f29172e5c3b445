// Text helpers that levels share.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zn {
class RectTransform;
class Text;
}  // namespace zn

// Every occurrence of each word wrapped, unchanged, in a fully transparent colour tag: the word keeps
// its place in the laid-out text but is not seen.
std::string HideWords(std::string text, std::initializer_list<const char*> words);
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
