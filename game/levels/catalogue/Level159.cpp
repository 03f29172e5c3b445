/*
 * Completes when two facts hold together: the dragged object has been dropped near the edge, and
 * the last switch pressed is index 2. Each event stores its own fact and then calls Check, so the
 * order is free. Refresh clears both.
 */
#include "game/levels/catalogue/Level159.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level159)

void Level159::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btnList", btnList);
  v("btnImageList", btnImageList);
  v("bulbList", bulbList);
  v("blubOff", blubOff);
  v("blubOn", blubOn);
  v("btnOn", btnOn);
  v("btnOff", btnOff);
  v("dragMove", dragMove);
  v("_moveOut", _moveOut);
  v("_lastPressIndex", _lastPressIndex);
}

void Level159::Start() {
  LevelBasePage::Start();
  for (size_t k = 0; k < btnList.size(); ++k)
    if (Button* b = btnList[k].get()) b->onClick.AddListener(Callback<>([this, k] { Press(int(k)); }));
  if (dragMove)
    dragMove->onDragEnd = CallbackSlot<>::CallbackType([this] {
      // Without a rectTransform the size falls back to 750 by 1334, where the edge zone begins
      // beyond 325 sideways or 617 up and down.
      Vec2 size = rectTransform ? rectTransform->rect().size() : Vec2{750, 1334};
      // Later drops don't clear this, so an object dragged back inside still counts until Refresh.
      if (AtTheEdge(dragMove->transform()->localPosition(), size)) _moveOut = true;
      Check();
    });
}

bool Level159::AtTheEdge(Vec3 p, Vec2 size) { return std::fabs(p.x) > size.x / 2 - 50 || std::fabs(p.y) > size.y / 2 - 50; }

void Level159::Press(int k) {
  _lastPressIndex = k;
  auto set = [](std::vector<Ref<Image>>& list, size_t i, const std::shared_ptr<Sprite>& s) {
    if (i < list.size() && list[i]) {
      list[i]->SetSprite(s);
      list[i]->SetNativeSize();
    }
  };
  // The two lists may differ in length; set skips an index past the end or an empty slot. The
  // pressed index gets the off sprites and the others the on sprites.
  for (size_t i = 0; i < std::max(btnImageList.size(), bulbList.size()); ++i) {
    bool pressed = int(i) == k;
    set(btnImageList, i, pressed ? btnOff : btnOn);
    set(bulbList, i, pressed ? blubOff : blubOn);
  }
  Check();
}

void Level159::Check() {
  if (_moveOut && _lastPressIndex == 2) Completion({});
}

void Level159::Refresh() {
  LevelBasePage::Refresh();
  _lastPressIndex = -1;
  _moveOut = false;
  if (dragMove) dragMove->Return2OriginPos();
}
