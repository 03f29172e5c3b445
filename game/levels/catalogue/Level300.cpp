/*
 * Throws the dart either straight sideways or along a recorded path, depending on its height
 * against dratUp. Start turns the children of dratDownPath into path points and hides them. Shot,
 * reached from the button or a click on the dart, runs one tween and judges the result when it
 * ends. _isShoting blocks another shot until Refresh clears it.
 */
#include "game/levels/catalogue/Level300.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/ScaledOverlap.h"

using namespace zn;

ZN_REGISTER(Level300)

void Level300::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("shotBtn", shotBtn);
  v("drat", drat);
  v("apple", apple);
  v("dratUp", dratUp);
  v("dratDownPath", dratDownPath);
  v("_downPath", _downPath);
  v("_isShoting", _isShoting);
}

void Level300::Start() {
  LevelBasePage::Start();
  if (dratUp) dratUp->gameObject()->SetActive(false);
  _downPath.clear();
  if (dratDownPath && drat) {
    // The points are kept in the dart's own space, so the curve stays where it was drawn wherever
    // the screen places its marker group.
    Transform* space = drat->transform()->parent();
    for (int i = 0; i < dratDownPath->gameObject()->childCount(); ++i) {
      GameObject* point = dratDownPath->gameObject()->GetChild(i);
      const Vec3 world = dratDownPath->TransformPoint(point->transform()->localPosition());
      // Without a parent, local space is world space, so the point serves unchanged.
      _downPath.push_back(space ? space->InverseTransformPoint(world) : world);
      point->SetActive(false);
    }
  }
  if (drat) drat->onPointerClick += Callback<PointerEventData&>([this](PointerEventData&) { Shot(); });
  if (shotBtn) shotBtn->onClick.AddListener(Callback<>([this] { Shot(); }));
}

void Level300::Shot() {
  if (_isShoting || !drat || isLevelComplete) return;
  _isShoting = true;
  Transform* t = drat->transform();
  auto miss = [this] {
    ShowError({});
    After([this] { Refresh(); }, 0.5f);
  };
  // A dart exactly level with the marker counts as high. A missing marker or an empty path also
  // takes the straight flight, which ends in a miss.
  if (!dratUp || t->localPosition().y >= dratUp->localPosition().y || _downPath.empty()) {
    Tweens::LocalMoveX(t, kFlyX, 1.0f).OnComplete(miss);
    return;
  }
  Tweens::LocalPath(t, _downPath, 1.0f, PathType::Linear).OnComplete([this, miss] {
    // The overlap is tested only here, so what counts is where the apple lies when the flight
    // ends.
    if (apple && ScaledOverlap(drat->rectTransform(), apple->rectTransform())) Completion({});
    else miss();
  });
}

void Level300::Refresh() {
  LevelBasePage::Refresh();
  if (drat) {
    // Stopped before the return, since a running tween would go on moving the dart away from its
    // origin.
    Tweens::Kill(drat->transform());
    drat->Return2OriginPos();
  }
  if (apple) apple->Return2OriginPos();
  _isShoting = false;
}
