/*
 * Runs a claw through the states XMove, Down and Up, with Update, Drop, Lift and ClawUp each
 * handling its part. Update sweeps the group sideways, Drop lowers the tongs, and Lift raises them
 * and settles the outcome that ClawUp reports at the top. Dragging the needle onto the head sets
 * _needleState to Rely, which turns a catch from an error into a win. Refresh undoes the changes
 * of parent and order that play has made.
 */
#include "game/levels/catalogue/Level248.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level248)

void Level248::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("tongsGroup", tongsGroup);
  v("line", line);
  v("tongs", tongs);
  v("needle", needle);
  v("head", head);
  v("body", body);
  v("tongsBtn", tongsBtn);
  v("_needleImg", _needleImg);
  v("_tongsOriginPos", _tongsOriginPos);
  v("_lineOriginSize", _lineOriginSize);
  v("_needleIndex", _needleIndex);
  v("_tongsState", _tongsState);
  v("_isTongsLeftMove", _isTongsLeftMove);
  v("_tongXMoveSpeed", _tongXMoveSpeed);
  v("_tongXMoveBound", _tongXMoveBound);
  v("_tongDownDuration", _tongDownDuration);
  v("_tongDownDistance", _tongDownDistance);
  v("_tongGrapXOffset", _tongGrapXOffset);
  v("_needleState", _needleState);
}

void Level248::SetRopeHeight(float h) {
  if (line) line->SetSize({line->size().x, h});
}

void Level248::Start() {
  LevelBasePage::Start();
  // Drop is subscribed after this check, so Drop and Lift can use these references without testing
  // them again.
  if (!tongsGroup || !line || !tongs || !needle || !head || !body || !tongsBtn) return;
  _needleImg = needle->GetComponent<Image>();
  if (_needleImg) _needleImg->raycastTarget = true;
  // A drag moves the needle to the end of its siblings; Refresh needs this index to put it back.
  _needleIndex = needle->transform()->GetSiblingIndex();
  _tongsOriginPos = tongs->localPosition();
  _lineOriginSize = line->size();
  body->enableDragMove = false;
  tongsBtn->onClick.AddListener(Callback<>([this] { Drop(); }));
  needle->onBeginDrag += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    Transform* t = needle->transform();
    if (t->parent()) t->SetSiblingIndex(int(t->parent()->childCount()) - 1);
  });
  needle->onEndDrag += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    if (_needleState == NeedleState::Rely) return;
    if (RectTransformExtensions::IsRectTransformOverlap(needle->rectTransform(), head->rectTransform())) {
      // Pinned: it now moves with the head and can no longer be picked up.
      needle->transform()->SetParent(head->transform(), true);
      if (_needleImg) _needleImg->raycastTarget = false;
      _needleState = NeedleState::Rely;
    } else {
      _needleState = NeedleState::Show;
    }
  });
}

void Level248::Update() {
  if (_tongsState != TongsState::XMove || !tongsGroup || isLevelComplete) return;
  Vec3 p = tongsGroup->localPosition();
  p.x += (_isTongsLeftMove ? -1.f : 1.f) * _tongXMoveSpeed * Time::deltaTime;
  // The position is not clamped, so the group passes the bound by up to one frame's step, 1.25
  // units at 60 frames a second, before it turns round.
  if (p.x < -_tongXMoveBound || p.x > _tongXMoveBound) _isTongsLeftMove = !_isTongsLeftMove;
  tongsGroup->SetLocalPosition(p);
}

// Taps count during the sweep alone. Leaving XMove also stops Update from moving the group, so
// Lift tests the same x at which the player tapped.
void Level248::Drop() {
  if (_tongsState != TongsState::XMove || isLevelComplete) return;
  _tongsState = TongsState::Down;
  // The tongs and the line change by the same distance in the same time, both linearly, so the
  // line's length keeps pace with the tongs.
  Tweens::LocalMoveY(tongs.get(), _tongsOriginPos.y - _tongDownDistance, _tongDownDuration).SetEase(Ease::Linear);
  // The line is passed along with the tween because Refresh stops it by that same object.
  Tweens::To<float>([this] { return line->size().y; }, [this](float h) { SetRopeHeight(h); },
                    _lineOriginSize.y + _tongDownDistance, _tongDownDuration, line.get())
      .SetEase(Ease::Linear)
      .OnComplete([this] { Lift(); });
}

// Settles the outcome as the rise begins and passes it by value to the callback, so the result
// shows once the tongs are back up.
void Level248::Lift() {
  _tongsState = TongsState::Up;
  UpState outcome = UpState::None;
  Tweens::To<float>([this] { return line->size().y; }, [this](float h) { SetRopeHeight(h); }, _lineOriginSize.y,
                    _tongDownDuration, line.get())
      .SetEase(Ease::Linear);
  Tween up = Tweens::LocalMoveY(tongs.get(), _tongsOriginPos.y, _tongDownDuration).SetEase(Ease::Linear);
  Transform* h = head->transform();
  // Compares local x values, so the group and the head need parents that line up. With the default
  // offset a head at x 100 is caught from 75 to 125, both ends included.
  if (std::fabs(tongsGroup->localPosition().x - h->localPosition().x) <= _tongGrapXOffset) {
    if (_needleState != NeedleState::Rely) {
      // Unpinned, the head comes off: the body stays where it stood.
      body->transform()->SetParent(h->parent(), true);
      body->transform()->SetSiblingIndex(h->GetSiblingIndex());
      outcome = UpState::Error;
    } else {
      outcome = UpState::Win;
    }
    // Uses the distance, time and easing of the tongs, so the head rises as if held, and a pinned
    // needle rises with it as its child.
    Tweens::LocalMoveY(h, h->localPosition().y + _tongDownDistance, _tongDownDuration).SetEase(Ease::Linear);
  }
  up.OnComplete([this, outcome] { ClawUp(outcome); });
}

void Level248::ClawUp(UpState outcome) {
  switch (outcome) {
    case UpState::None:
      // A miss costs nothing: the sweep goes on from where it stopped.
      _tongsState = TongsState::XMove;
      break;
    case UpState::Error:
      ShowError({});
      // The state stays Up during this delay, so no new drop can start before the reset.
      After([this] { Refresh(); }, 0.3f);
      break;
    case UpState::Win:
      Completion({});
      break;
  }
}

void Level248::Refresh() {
  LevelBasePage::Refresh();
  if (!tongsGroup || !line || !tongs || !needle || !head || !body) return;
  tongsGroup->SetLocalPosition({0, 0, 0});
  Tweens::Kill(tongs.get());
  Tweens::Kill(line.get());
  tongs->SetLocalPosition(_tongsOriginPos);
  line->SetSize(_lineOriginSize);
  Transform* h = head->transform();
  // The needle leaves the head before either is sent home; otherwise the head's own return would
  // carry it along.
  needle->transform()->SetParent(h->parent(), true);
  needle->transform()->SetSiblingIndex(_needleIndex);
  if (_needleImg) _needleImg->raycastTarget = true;
  needle->Return2OriginPos();
  // Lift may still be raising the head, and that tween would work against the return.
  Tweens::Kill(h);
  head->Return2OriginPos();
  body->transform()->SetParent(h, true);
  body->transform()->SetSiblingIndex(0);
  body->Return2OriginPos();
  _tongsState = TongsState::XMove;
  _needleState = NeedleState::Hide;
}
