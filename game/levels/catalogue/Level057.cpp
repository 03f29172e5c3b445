/*
 * Completes the level when the dragged object is released with its centre beyond the level's edge.
 * Awake widens the drag limits and installs the release test; Refresh returns the object to its
 * origin.
 */
#include "game/levels/catalogue/Level057.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level057)

void Level057::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dogDragMove", dogDragMove);
}

bool Level057::IsOut(Vec3 local, Vec2 levelSize) {
  // Assumes that local zero is the centre of the level. At a width of 750, x = 376 is out but x =
  // 375 is not, and crossing one axis is enough.
  return std::fabs(local.x) > levelSize.x / 2 || std::fabs(local.y) > levelSize.y / 2;
}

void Level057::Awake() {
  LevelBasePage::Awake();
  if (rectTransform) levelSize_ = rectTransform->rect().size();
  if (!dogDragMove) return;
  // The dog may leave the level by half its size, so its centre can cross the edge.
  if (RectTransform* r = dogDragMove->rectTransform()) {
    dogDragMove->offsetX = -r->rect().width / 2;
    dogDragMove->offsetY = -r->rect().height / 2;
  }
  dogDragMove->onDragEnd = Callback<>([this] {
    // Measured again on each release, so a change of layout since Awake is taken into account.
    if (rectTransform) levelSize_ = rectTransform->rect().size();
    if (IsOut(dogDragMove->transform()->localPosition(), levelSize_)) Completion({});
  });
}

void Level057::Refresh() {
  LevelBasePage::Refresh();
  if (dogDragMove) dogDragMove->Return2OriginPos();
}
