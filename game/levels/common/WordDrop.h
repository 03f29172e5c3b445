// A word dragged out of the question onto its target: on the target it settles there and the level
// is won; anywhere else it is a wrong move and the word glides home.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace zn {
class RectTransform;
}
class DragMoveEventTrigger;
class LevelBasePage;

// Sets every word's end-of-drag slot to the drop test against `target`; `endOffset` (the level's
// field) is read at each drop.
void WireWordDrops(LevelBasePage& level, const std::vector<zn::Ref<DragMoveEventTrigger>>& words,
                   zn::RectTransform* target, const zn::Vec3& endOffset);
// One drop of `word` onto `target`; true when it landed on it.
bool DropWord(LevelBasePage& level, DragMoveEventTrigger& word, zn::RectTransform* target, zn::Vec3 endOffset);
