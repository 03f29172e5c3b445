/*
 * Each drag callback follows the ball from _last to its new position and tests points along the
 * way. Coming near the goal completes the level; a wall shows an error and, a second later,
 * Refresh sends the ball home. _last has to be set again whenever the ball moves by other means
 * than a drag.
 */
#include "game/levels/catalogue/Level239.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level239)

void Level239::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("blocks", blocks);
  v("qiu", qiu);
  v("goal", goal);
  v("_showError", _showError);
}

void Level239::Start() {
  LevelBasePage::Start();
  if (!qiu) return;
  _last = qiu->transform()->localPosition();
  qiu->onDragBegin = CallbackSlot<>::CallbackType([this] { _last = qiu->transform()->localPosition(); });
  qiu->onDrag = CallbackSlot<>::CallbackType([this] { Moved(); });
}

// The ball's local position and the walls' anchored positions must be measured from the same point
// for this test to hold.
bool Level239::HitsWall(Vec2 at, Vec2 size) const {
  for (auto& b : blocks)
    if (b && RectTransformExtensions::IsRectTransformOverlap(at, size, b->anchoredPosition(), b->rect().size()))
      return true;
  return false;
}

void Level239::Moved() {
  if (_showError || isLevelComplete || !qiu) return;
  const Vec3 now = qiu->transform()->localPosition();
  const Vec2 size = qiu->rectTransform() ? qiu->rectTransform()->rect().size() : Vec2{};
  // The ball is followed along the whole step, not only where it lands, so a quick flick cannot pass
  // through a wall: samples no further apart than a quarter of the ball.
  const float spacing = std::max(1.0f, std::min(size.x, size.y) / 4);
  // An 80 by 60 ball gives a spacing of 15, so a move of 100 takes 7 samples about 14.3 apart. At
  // least one sample is kept, which also avoids dividing by zero when the ball has not moved.
  const int n = std::max(1, int(std::ceil(Vec3::Distance(_last, now) / spacing)));
  for (int i = 1; i <= n; ++i) {
    const Vec3 p = Vec3::Lerp(_last, now, float(i) / float(n));
    // The goal is tested before the walls, so a sample that meets both wins.
    if (goal && Vec3::Distance(p, goal->localPosition()) < kGoalDistance) {
      _last = now;
      Completion({});
      return;
    }
    if (HitsWall(p.xy(), size)) {
      // Holds off further tests until Refresh, so a drag that goes on does not raise the error
      // again.
      _showError = true;
      ShowError({});
      After([this] { Refresh(); }, 1);
      return;
    }
  }
  _last = now;
}

void Level239::Refresh() {
  LevelBasePage::Refresh();
  _showError = false;
  if (qiu) {
    qiu->Return2OriginPos();
    // Read after the return, or the next step would be traced from where the ball was stopped.
    _last = qiu->transform()->localPosition();
  }
}
