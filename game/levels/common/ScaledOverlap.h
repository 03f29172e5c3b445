// The centred-box overlap of two interface elements with each box first multiplied by its element's
// local scale (pictures that grow or shrink while the level is played).
#pragma once

namespace zn {
class RectTransform;
}

// scaleA / scaleB: whether that element's box is scaled; a missing element never overlaps.
bool ScaledOverlap(const zn::RectTransform* a, const zn::RectTransform* b, bool scaleA = true, bool scaleB = true);
