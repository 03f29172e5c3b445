// Text helpers that levels share.
#pragma once

#include <initializer_list>
#include <string>

// Every occurrence of each word wrapped, unchanged, in a fully transparent colour tag: the word keeps
// its place in the laid-out text but is not seen.
std::string HideWords(std::string text, std::initializer_list<const char*> words);
std::string HideWords(std::string text, const std::string& word);

// The word a level hides in its question, in the current language: the text table's key
// "level_NNN_hidden" (the resource checker makes sure every language's question contains it).
std::string HiddenWord(int level);
