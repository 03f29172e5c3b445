#include "game/levels/catalogue/Level005.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/HomePositions.h"
#include "game/levels/common/WrongTap.h"

using namespace zn;

ZN_REGISTER(Level005)

void Level005::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btnList", btnList);
  v("positons", positons);
}

bool Level005::SticksOut(Vec2 pos, Vec2 size, float screenH) {
  return std::fabs(pos.x) > RectTransformExtensions::ScreenWidth() / 2 - size.x / 2 ||
         std::fabs(pos.y) > screenH / 2 - size.y / 2;
}

float Level005::ScreenHeight() const {
  // The design screen is the root canvas: 750 wide and as high as the window's aspect makes it.
  for (GameObject* g = gameObject(); g; g = g->parent())
    if (g->GetComponent<Canvas>() && !g->parent() && g->rectTransform()) return g->rectTransform()->rect().height;
  return rectTransform ? rectTransform->rect().height : 0;
}

void Level005::Start() {
  LevelBasePage::Start();
  positons = CaptureHomes(btnList);
  for (auto& b : btnList)
    if (b) b->onClick = WrongTapAtPointer(*this);
  if (btnList.empty() || !btnList[0]) return;
  if (auto* rt = btnList[0]->rectTransform()) _size = rt->rect().size();
  btnList[0]->onDragEnd = CallbackSlot<>::CallbackType([this] { Test(); });
}

void Level005::Test() {
  Transform* apple = btnList[0]->transform();
  Vec3 p = apple->localPosition();
  if (SticksOut(p.xy(), _size, ScreenHeight())) {
    Completion({});
    return;
  }
  // Let go above the level's title, the picture would lie under the menu bar, out of reach: it
  // slides back down to where a finger can take it again.
  float top = MenuBarBottom();
  if (p.y + _size.y / 2 > top) Tweens::LocalMove(apple, {p.x, top - _size.y / 2, p.z}, 0.25f);
}

float Level005::MenuBarBottom() const {
  Transform* self = transform();
  RectTransform* title = levelTitleText ? levelTitleText->rectTransform() : nullptr;
  if (!title) return ScreenHeight() / 2;
  Vec3 c[4];
  title->GetWorldCorners(c);
  return self->InverseTransformPoint(c[1]).y;  // the title's top edge, in the level's space
}

void Level005::Refresh() {
  LevelBasePage::Refresh();
  RestoreHomes(btnList, positons);
}
