/*
 * Tests two boxes centred on their elements' local positions, each scaled on request; both
 * elements must share one parent space.
 */
#include "game/levels/common/ScaledOverlap.h"

#include "engine/core/Transform.h"
#include "game/framework/ext/MathExtension.h"

using namespace zn;

namespace {
Vec2 Box(const RectTransform* r, bool scaled) {
  Vec2 s = r->rect().size();
  // The absolute value keeps a mirrored picture's size positive: width 100 at scale -1 stays 100.
  if (scaled) s = {s.x * std::fabs(r->localScale().x), s.y * std::fabs(r->localScale().y)};
  return s;
}
}  // namespace

bool ScaledOverlap(const RectTransform* a, const RectTransform* b, bool scaleA, bool scaleB) {
  if (!a || !b) return false;
  return RectTransformExtensions::IsRectTransformOverlap(a->localPosition().xy(), Box(a, scaleA),
                                                         b->localPosition().xy(), Box(b, scaleB));
}
