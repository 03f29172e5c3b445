/*
 * Alternates between a ringing clock, whose hand ignores touches, and a quiet spell in which the
 * hand can be dragged. Clicking the clock calls Silence, which pauses the shake and starts a timer
 * of kQuietTime. If the hand is still untouched at its origin when the timer fires, the ringing
 * resumes and the hand is locked again. Dropping the hand far enough from its origin completes the
 * level.
 */
#include "game/levels/catalogue/Level120.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level120)

namespace {
constexpr float kQuietTime = 3;
constexpr float kMoved = 1;  // world units
}  // namespace

void Level120::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("pointDM", pointDM);
  v("pointImg", pointImg);
  v("clockBtn", clockBtn);
}

void Level120::HandTouchable(bool on) {
  if (pointImg) pointImg->raycastTarget = on;
}

// One ringing at a time: a resume while it still rings (a restart came first) does not add another.
void Level120::Ring() {
  if (!clockBtn) return;
  if (_shakeTween.IsActive()) {
    _shakeTween.Play();
    return;
  }
  _shakeTween = Tweens::ShakeRotation(clockBtn->transform(), 0.1f, Vec3{0, 0, 40}, 35, 90, false)
                    .SetLoops(-1)
                    .SetEase(Ease::Linear);
}

void Level120::Silence() {
  _shakeTween.Pause();
  // Pausing stops the shake at whatever tilt it had reached, so the clock is set upright by hand.
  if (clockBtn) clockBtn->transform()->SetLocalRotation(Quat::Identity());
  HandTouchable(true);
  After(
      [this] {
        if (isLevelComplete || !pointDM) return;
        // A hand that is held or already moved keeps the clock quiet, so a drag under way isn't
        // cut off.
        if (pointDM->transform()->position() == pointDM->GetOriginPos() && !pointDM->isDraging()) {
          Ring();
          HandTouchable(false);
        }
      },
      kQuietTime);
}

void Level120::Start() {
  LevelBasePage::Start();
  HandTouchable(false);
  if (clockBtn) clockBtn->onClick.AddListener(Callback<>([this] { Silence(); }));
  if (pointDM)
    pointDM->onDragEnd = CallbackSlot<>::CallbackType([this] {
      // A drop within one world unit of the origin is taken as no move at all.
      if (Vec3::Distance(pointDM->transform()->position(), pointDM->GetOriginPos()) > kMoved)
        CompletionWithMousePosition();
    });
  Ring();
}

void Level120::Refresh() {
  LevelBasePage::Refresh();
  if (clockBtn) clockBtn->transform()->SetLocalRotation(Quat::Identity());
  if (pointDM) pointDM->Return2OriginPos();
  HandTouchable(false);
  Ring();
}
