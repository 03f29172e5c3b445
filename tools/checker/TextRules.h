// The resource checker's rules for the texts players read: what a program can see of a level record
// written badly for its language (see docs/glossary.md for the habits behind them).
#pragma once

#include <filesystem>
#include <vector>

#include "engine/resources/Resources.h"

namespace zn {

// Over the six question files of each list and the text table under root:
// - a record in another language whose question, tip or completion text is the English one;
// - an answer-entry level whose question contains the answer to type in that language;
// - a word of "level_NNN_hidden" missing from that language's question of level NNN;
// - a number split by a space from the Chinese or Japanese counter after it ("2 个");
// - a text-table pattern ("{}", "{0}") that is malformed or uses other arguments than English.
void CheckTexts(const std::filesystem::path& root, std::vector<ResourceError>& errors);

}  // namespace zn
