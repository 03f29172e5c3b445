/*
 * Keeps two dragged objects a fixed height apart: moving one places the other. Dragging the sun
 * also tints the background by its height, and a moon drag that ends low enough completes the
 * level.
 */
#include "game/levels/catalogue/Level250.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level250)

void Level250::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("sun", sun);
  v("moon", moon);
  v("_disSunMoon", _disSunMoon);
  v("_moonBottom", _moonBottom);
  v("_lightSumHeight", _lightSumHeight);
  v("_darkSumHeight", _darkSumHeight);
}

Color Level250::SkyColour(float sunY) const {
  // With the default heights a sun at -35 gives (-35 + 550) / 1030 = 0.5, a grey of 0.65; the
  // clamp holds the end colours beyond the range.
  float t = std::clamp((sunY - _darkSumHeight) / (_lightSumHeight - _darkSumHeight), 0.f, 1.f);
  return Color::Lerp(Color{0.3f, 0.3f, 0.3f, 1}, Color::White(), t);
}

void Level250::Start() {
  LevelBasePage::Start();
  if (!sun || !moon) return;
  sun->onDragMoved = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    Vec3 s = sun->transform()->localPosition();
    if (contentBGImg) contentBGImg->SetColor(SkyColour(s.y));
    moon->transform()->SetLocalPosition({s.x, s.y + _disSunMoon, s.z});
  });
  moon->onDragMoved = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    Vec3 m = moon->transform()->localPosition();
    // The inverse of the sun's handler: a moon at -650 puts the sun at -1810, so both are down
    // when the win is tested.
    sun->transform()->SetLocalPosition({m.x, m.y - _disSunMoon, m.z});
  });
  moon->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    // Tested at the end of the drag, so passing the bound and coming back up does not win.
    if (moon->transform()->localPosition().y <= _moonBottom) Completion({});
  });
}

// Clears the won flag itself: the base restart is not called.
void Level250::Refresh() {
  isLevelComplete = false;
  if (sun) sun->Return2OriginPos();
  if (moon) moon->Return2OriginPos();
  if (contentBGImg) contentBGImg->SetColor(Color::White());
}
