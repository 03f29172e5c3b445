#include "game/levels/catalogue/Level005.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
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
  Vec3 p = btnList[0]->transform()->localPosition();
  if (SticksOut(p.xy(), _size, ScreenHeight())) Completion({});
}

void Level005::Refresh() {
  LevelBasePage::Refresh();
  RestoreHomes(btnList, positons);
}
