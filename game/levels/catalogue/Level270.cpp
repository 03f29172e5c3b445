/*
 * Moves a row of darts each frame and tests them against the balloon, which the player drags.
 * Pointer handlers set pressedDrat, and StepBelt reads it to decide which darts wait. A touch
 * marks the balloon dead, stops the belt and calls Refresh half a second later, while the win is
 * found in the drag handler, once the balloon is at _winY or higher.
 */
#include "game/levels/catalogue/Level270.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level270)

void Level270::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("balloon", balloon);
  v("balloonNormal", balloonNormal);
  v("balloonBreak", balloonBreak);
  v("drats", drats);
  v("pressedDrat", pressedDrat);
  v("_balloomImg", _balloomImg);
  v("_breakDis", _breakDis);
  v("_winY", _winY);
  v("_dratSpeed", _dratSpeed);
  v("_dratY", _dratY);
  v("_isDead", _isDead);
}

// The list runs from right to left: index 0 starts at x 230, index 1 at 0 and index 2 at -230.
void Level270::PlaceDarts() {
  for (size_t i = 0; i < drats.size(); ++i)
    if (RectTransform* r = drats[i] ? drats[i]->rectTransform() : nullptr)
      r->SetAnchoredPosition({kSpacing - kSpacing * float(i), _dratY});
}

void Level270::Start() {
  LevelBasePage::Start();
  if (balloon) _balloomImg = balloon->GetComponent<Image>();
  PlaceDarts();
  for (auto& d : drats) {
    if (!d) continue;
    CustomEventTrigger* dart = d.get();
    dart->onPointerDown += CallbackSlot<PointerEventData&>::CallbackType([this, dart](PointerEventData&) {
      // The first dart pressed stays the held one, so a second finger cannot take over; only
      // releasing that same dart frees it.
      if (!pressedDrat) pressedDrat = dart;
    });
    dart->onPointerUp += CallbackSlot<PointerEventData&>::CallbackType([this, dart](PointerEventData&) {
      if (pressedDrat.get() == dart) pressedDrat = nullptr;
    });
  }
  if (balloon)
    balloon->onDragMoved += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
      if (!_isDead && balloon->rectTransform()->anchoredPosition().y >= _winY) Completion({});
    });
}

void Level270::StepBelt(float dt) {
  float step = _dratSpeed * dt;
  RectTransform* held = pressedDrat ? pressedDrat->rectTransform() : nullptr;
  // The belt is as long as its darts: one that runs off the right comes back at the far left with the
  // spacing kept.
  float belt = kSpacing * float(drats.size());
  for (auto& d : drats) {
    RectTransform* r = d ? d->rectTransform() : nullptr;
    if (!r) continue;
    Vec2 p = r->anchoredPosition();
    if (held) {
      float behind = held->anchoredPosition().x - p.x;
      // The held dart is 0 behind itself, so this stops it as well. Others run on until they come
      // within three steps: at speed 375 and a frame of 0.016 seconds a step is 6, so a dart 20
      // behind moves to 14 and then waits. A window narrower than one step would let a dart jump
      // past the held one. Darts ahead give a negative value and keep moving.
      if (behind >= 0 && behind <= 3 * step) continue;
    }
    p.x += step;
    // With four darts the belt is 920 long, so a dart reaching 552 reappears at -368. Subtracting
    // the length rather than setting a fixed x keeps the overshoot.
    if (p.x > kWrapX) p.x -= belt;
    r->SetAnchoredPosition(p);
  }
}

void Level270::Update() {
  if (_isDead || isLevelComplete) return;
  StepBelt(Time::deltaTime);
  RectTransform* b = balloon ? balloon->rectTransform() : nullptr;
  if (!b) return;
  for (auto& d : drats) {
    RectTransform* r = d ? d->rectTransform() : nullptr;
    if (!r || !RectTransformExtensions::IsRectTransformOverlap(b, r)) continue;
    ShowError({});
    _isDead = true;
    if (_balloomImg) {
      _balloomImg->SetSprite(balloonBreak);
      _balloomImg->SetNativeSize();
    }
    balloon->enableDragMove = false;
    // The delay leaves the broken sprite in view, and _isDead keeps Update idle until Refresh
    // clears it.
    After([this] { Refresh(); }, 0.5f);
    return;
  }
}

// Clears the won flag itself: the base restart is not called.
void Level270::Refresh() {
  isLevelComplete = false;
  _isDead = false;
  if (_balloomImg) {
    _balloomImg->SetSprite(balloonNormal);
    _balloomImg->SetNativeSize();
  }
  if (balloon) {
    balloon->Return2OriginPos();
    balloon->enableDragMove = true;
  }
  PlaceDarts();
}
