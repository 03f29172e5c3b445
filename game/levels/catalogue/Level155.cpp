/*
 * Drives a character with three buttons and lets a star enlarge it. Step and tuzi's own
 * correctAction are the two ways to complete, while errorAction shows the error and resets at
 * once. Fed changes the picture scale and the jump offsets until Refresh restores them.
 */
#include "game/levels/catalogue/Level155.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/archetypes/AnimalMove.h"

using namespace zn;

ZN_REGISTER(Level155)

void Level155::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("leftButton", leftButton);
  v("rightButton", rightButton);
  v("jumpButton", jumpButton);
  v("luobo", luobo);
  v("tuzi", tuzi);
  v("stars", stars);
  v("_tuziTransform", _tuziTransform);
  v("_zoomUp", _zoomUp);
  v("jumpDownOffset", jumpDownOffset);
  v("jumpUpOffset", jumpUpOffset);
}

void Level155::Start() {
  LevelBasePage::Start();
  // The handlers below use tuzi unchecked, so none are installed without it.
  if (!tuzi) return;
  GameObject* picture = tuzi->gameObject()->Find("Image");
  _tuziTransform = picture ? picture->transform() : nullptr;
  tuzi->CheckDown();
  if (leftButton) leftButton->onClick.AddListener(Callback<>([this] { Step(-10); }));
  if (rightButton) rightButton->onClick.AddListener(Callback<>([this] { Step(10); }));
  if (jumpButton) jumpButton->onClick.AddListener(Callback<>([this] { tuzi->JumpUp(); }));
  tuzi->errorAction = CallbackSlot<>::CallbackType([this] {
    ShowError({});
    Refresh();
  });
  tuzi->correctAction = CallbackSlot<>::CallbackType([this] { Completion({}); });
  for (auto& s : stars)
    if (DragMove* d = s.get()) d->onDragEnd = CallbackSlot<>::CallbackType([this, d] { Fed(d); });
}

void Level155::Step(float dx) {
  tuzi->Moveto({dx, 0});
  // Nearness is checked after each sideways step; a distance of exactly 150 counts.
  if (luobo && Vec3::Distance(tuzi->transform()->localPosition(), luobo->localPosition()) <= 150) Completion({});
}

// The drop point is 80 below tuzi's local position and accepts a star within 200 of it. At most
// one star is eaten per try; once _zoomUp is set, others glide back in half a second. The default
// jump offset {100, 200} becomes {400, 800}.
void Level155::Fed(DragMove* star) {
  Vec3 mouth = tuzi->transform()->localPosition() + Vec3{0, -80, 0};
  if (_zoomUp || Vec3::Distance(star->transform()->localPosition(), mouth) > 200) {
    star->Return2OriginPos(0.5f);
    return;
  }
  _zoomUp = true;
  star->gameObject()->SetActive(false);
  tuzi->jumpUpOffset = jumpUpOffset * 4;
  tuzi->jumpDownOffset = jumpDownOffset * 4;
  if (_tuziTransform) _tuziTransform->SetLocalScale({2, 2, 1});
}

void Level155::Refresh() {
  LevelBasePage::Refresh();
  _zoomUp = false;
  if (tuzi) {
    tuzi->jumpUpOffset = jumpUpOffset;
    tuzi->jumpDownOffset = jumpDownOffset;
    tuzi->Refresh();
  }
  if (_tuziTransform) _tuziTransform->SetLocalScale({1, 1, 1});
  // An eaten star was deactivated, so it has to be shown again as well as sent home.
  for (auto& s : stars)
    if (s) {
      s->gameObject()->SetActive(true);
      s->Return2OriginPos();
    }
}
