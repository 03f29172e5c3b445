#include "game/levels/catalogue/Level304.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level304)

void Level304::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("apples", apples);
  v("dishs", dishs);
  v("_outX", _outX);
  v("_outY", _outY);
}

void Level304::Start() {
  LevelBasePage::Start();
  // A fixed 750x1334 box would call an apple still on a tall screen gone, and keep one off a 3:4
  // screen in play.
  if (Camera* cam = Camera::main()) {
    _outX = cam->layoutSize().x / 2;
    _outY = cam->layoutSize().y / 2;
  }
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  for (auto& a : apples)
    if (a) a->onEndDrag = Slot([this](PointerEventData&) {
      if (Served()) Completion({});
    });
}

bool Level304::Served() const {
  int on = 0, out = 0;
  std::vector<int> perDish(dishs.size(), 0);
  for (auto& a : apples) {
    if (!a) continue;
    bool onDish = false;
    for (size_t d = 0; d < dishs.size(); ++d)
      if (dishs[d] && RectTransformExtensions::Overlaps(a->rectTransform(), dishs[d].get())) {
        onDish = true;
        ++perDish[d];
      }
    if (onDish) {
      ++on;
      continue;
    }
    Vec3 p = a->transform()->localPosition();
    if (std::fabs(p.x) > _outX || std::fabs(p.y) > _outY) ++out;
  }
  // Counting apples alone would let two apples on one dish stand for an empty one.
  for (int n : perDish)
    if (n != 1) return false;
  return out == 1 && on == int(dishs.size());
}

void Level304::Refresh() {
  LevelBasePage::Refresh();
  for (auto& a : apples)
    if (a) a->Return2OriginPos();
}
