/*
 * Lets yachi be dragged only while gunzi rests near a fixed point. All three drag handlers ask
 * StickTest afresh, so if the prop moves away mid-drag, the target stops following and its release
 * does not win. A failed grab swaps the picture, reports an error and schedules Refresh, which
 * restores the picture and the prop.
 */
#include "game/levels/catalogue/Level280.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level280)

void Level280::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("eyu", eyu);
  v("openImage", openImage);
  v("closeImage", closeImage);
  v("yachi", yachi);
  v("gunzi", gunzi);
}

bool Level280::StickTest() const {
  if (!gunzi) return false;
  const Vec3 p = gunzi->transform()->localPosition();
  // Only x and y count, and the bound is inclusive: a stick at (-405, -251) is exactly 100 away
  // and still props.
  return Vec2::Distance({p.x, p.y}, kProp) <= kPropReach;
}

void Level280::Start() {
  LevelBasePage::Start();
  if (!yachi) return;
  yachi->onDragBegin += Callback<>([this] {
    if (StickTest()) return;
    if (eyu && closeImage) {
      eyu->SetSprite(closeImage);
      eyu->SetNativeSize();
    }
    ShowError({});
    After([this] { Refresh(); }, 2.0f);
  });
  yachi->onDragDragingWithOutOffset += Callback<Vec3>([this](Vec3 world) {
    if (StickTest()) yachi->transform()->SetPosition(world);
  });
  yachi->onDragEnd += Callback<>([this] {
    if (StickTest()) Completion({});
  });
}

void Level280::Refresh() {
  LevelBasePage::Refresh();
  if (eyu && openImage) {
    eyu->SetSprite(openImage);
    eyu->SetNativeSize();
  }
  if (gunzi) gunzi->Return2OriginPos();
}
