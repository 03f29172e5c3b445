// Text helpers that levels share.
#pragma once

#include <initializer_list>
#include <string>

// Every occurrence of each word wrapped, unchanged, in a fully transparent colour tag: the word keeps
// its place in the laid-out text but is not seen.
std::string HideWords(std::string text, std::initializer_list<const char*> words);
