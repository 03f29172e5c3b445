/*
 * Fires candies one at a time at a turning ball, where they stick and turn with it. Shoot moves
 * the waiting candy up to the rim, and on landing it joins _rotateCandies and either wins the
 * level or brings the next candy. A collision goes to OnHit, which shows an error and refreshes
 * after a short delay. _candies owns the view of everything fired or waiting, with the newest
 * last, while _rotateCandies lists only those that landed. A used tip sends a snowman into the
 * ball to enlarge it.
 */
#include "game/levels/christmas/Christ007.h"

#include <string>

#include "engine/core/FramePacing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Christ007Candy)
ZN_REGISTER(Christ007Snowball)
ZN_REGISTER(Christ007)

// ---- the candy ----

void Christ007Candy::Fields(FieldVisitor& v) {
  v("rigibody", rigibody);
  v("rectTransform", rectTransform);
}

void Christ007Candy::Awake() {
  // A reference that is already set is kept; the lookup only fills a gap.
  if (!rigibody) rigibody = GetComponent<Rigidbody2D>();
  if (!rectTransform) rectTransform = Component::rectTransform();
  if (auto* b = GetComponent<Button>())
    b->onClick.AddListener(Callback<>([this] {
      if (onClick) onClick(this);
    }));
}

void Christ007Candy::OnCollisionEnter2D(const Collision2D&) {
  if (onCollisionEnter) onCollisionEnter();
}

float Christ007Candy::halfHight() const { return rectTransform ? rectTransform->size().y / 2 : 0; }

// ---- the snowball ----

void Christ007Snowball::Fields(FieldVisitor& v) { v("rectTransform", rectTransform); }

void Christ007Snowball::Awake() {
  if (!rectTransform) rectTransform = Component::rectTransform();
}

void Christ007Snowball::Start() {
  if (rectTransform) _originSize = rectTransform->sizeDelta;
}

float Christ007Snowball::radius() const { return rectTransform ? rectTransform->size().x / 2 : 0; }

// ---- the level ----

void Christ007::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("candyTemplate", candyTemplate);
  v("snowmanTemplate", snowmanTemplate);
  v("snowball", snowball);
  v("leftcandyText", leftcandyText);
  v("moveCandyBtn", moveCandyBtn);
  v("_leftCandy", _leftCandy);
  v("_leftBigger", _leftBigger);
  v("_rotateAxis", _rotateAxis);
  v("_rotateAngle", _rotateAngle);
  v("_rotateAngleCut", _rotateAngleCut);
  v("_candyBallOffset", _candyBallOffset);
  v("_candyMoveDuration", _candyMoveDuration);
  v("_isDead", _isDead);
}

void Christ007::Start() {
  Base::Start();
  if (candyTemplate) candyTemplate->gameObject()->SetActive(false);
  CreateCandy();
  ShowLeft();
  if (moveCandyBtn)
    moveCandyBtn->onClick.AddListener(Callback<>([this] {
      // The last candy may already be in flight, in which case Shoot's state test ignores the
      // press.
      if (!_candies.empty()) Shoot(_candies.back().get());
    }));
}

Christ007Candy* Christ007::waitingCandy() const { return _candies.empty() ? nullptr : _candies.back().get(); }

void Christ007::ShowLeft() {
  if (leftcandyText) leftcandyText->SetText("x" + std::to_string(_leftCandy));
}

void Christ007::CreateCandy() {
  if (!candyTemplate) return;
  GameObject* proto = candyTemplate->gameObject();
  GameObject* go = Instantiate(proto, proto->parent(), false);
  go->SetSiblingIndex(proto->GetSiblingIndex());
  go->transform()->SetPosition(proto->transform()->position());
  go->transform()->SetLocalScale(proto->transform()->localScale());
  auto* candy = go->GetComponent<Christ007Candy>();
  if (!candy) return;
  candy->onClick = [this](Christ007Candy* c) { Shoot(c); };
  candy->onCollisionEnter = [this] { OnHit(); };
  // Switched on last, once its place, scale and callbacks are set.
  go->SetActive(true);
  _candies.emplace_back(candy);
}

void Christ007::Shoot(Christ007Candy* candy) {
  // Only an idle candy can be fired, so a second tap cannot start a second flight.
  if (!candy || candy->state != Christ007Candy::State::Idle || !snowball) return;
  candy->state = Christ007Candy::State::Moving;
  Transform* ball = snowball->transform();
  // Distance from the ball's centre to the candy's centre, with the offset letting the candy sink
  // in. The sizes are local, so the ball's scale turns them into world units: (100 + 30 - 10) *
  // 0.01 = 1.2.
  const float depth = (snowball->radius() + candy->halfHight() - _candyBallOffset) * ball->lossyScale().y;
  const float to = ball->position().y - depth;
  Ref<Christ007Candy> shot(candy);
  Tweens::MoveY(candy->transform(), to, _candyMoveDuration).OnComplete([this, shot] {
    // Refresh can destroy the candy during its flight, so the reference is tested before use.
    if (!shot) return;
    if (shot->rigibody) shot->rigibody->SetVelocity({0, 0});
    shot->state = Christ007Candy::State::Rotate;
    _rotateCandies.push_back(shot);
    --_leftCandy;
    ShowLeft();
    // After a hit the landing still counts, but it neither wins nor brings a new candy; the
    // pending Refresh resets the count.
    if (_isDead) return;
    if (_leftCandy <= 0) Completion({0, 0, 0});
    else CreateCandy();
  });
}

void Christ007::Update() {
  if (!snowball) return;
  if (!isLevelComplete) FramePacing::KeepFullRate();  // the snowball never stops turning
  const float angle = _rotateAngle * Time::deltaTime;
  Transform* ball = snowball->transform();
  const Vec3 centre = ball->position();
  // The ball and the landed candies turn by the same angle about the same point, which keeps each
  // candy at its place on the rim. Scaling by deltaTime makes the speed independent of the frame
  // rate.
  ball->RotateAround(centre, _rotateAxis, angle);
  for (auto& c : _rotateCandies)
    if (c) c->transform()->RotateAround(centre, _rotateAxis, angle);
}

void Christ007::OnHit() {
  // One crash can report several contacts; only the first is shown, and Refresh lifts the block.
  if (_isDead || isLevelComplete) return;
  _isDead = true;
  ShowError({0, 0, 0});
  After([this] { Refresh(); }, 0.5f);
}

void Christ007::OnTipsDialogCloseWithTipsUsed() { Enlarge(); }

void Christ007::Enlarge() {
  // Each enlargement uses up one of _leftBigger, and at zero a tip no longer changes the ball.
  if (_leftBigger <= 0 || !snowball || !snowmanTemplate) return;
  --_leftBigger;
  GameObject* proto = snowmanTemplate.get();
  GameObject* flyer = Instantiate(proto, proto->parent(), false);
  flyer->transform()->SetPosition(proto->transform()->position());
  flyer->transform()->SetLocalScale(proto->transform()->localScale());
  flyer->SetAsLastSibling();
  flyer->SetActive(true);
  // Remembered so that Refresh can remove a snowman still on its way.
  _snowman = flyer;
  Tweens::Move(flyer->transform(), snowball->transform()->position(), 1).OnComplete([this, flyer] {
    GameObject::Destroy(flyer);
    if (!snowball) return;
    RectTransform* rt = snowball->rectTransform.get();
    if (!rt) return;
    // The target size is fixed once, when the snowman arrives. When the growth ends, _rotateAngle
    // is reduced by _rotateAngleCut.
    const Vec2 to = rt->sizeDelta * kGrowth;
    Tweens::Size(rt, to, 0.5f)
        .SetUpdate(true)
        .OnUpdate([this] {
          if (!snowball || !candyTemplate) return;
          Transform* ball = snowball->transform();
          // Worked out again on each tick from the current radius, so the landed candies ride
          // outward with the rim. It stays in local units because the positions below are local
          // too.
          const float reach = snowball->radius() + candyTemplate->halfHight() - _candyBallOffset;
          for (auto& c : _rotateCandies) {
            if (!c) continue;
            Vec3 d = c->transform()->localPosition() - ball->localPosition();
            d.z = 0;
            const float len = d.Length();
            // A candy exactly at the centre has no direction to be pushed in, and dividing by its
            // length would fail.
            if (len <= 0) continue;
            // Keeps the direction and changes only the distance: an offset of (3, 4) has length 5,
            // so a reach of 10 moves it to (6, 8).
            c->transform()->SetLocalPosition(ball->localPosition() + d * (reach / len));
          }
        })
        .OnComplete([this] { _rotateAngle -= _rotateAngleCut; });
  });
}

void Christ007::Refresh() {
  Base::Refresh();
  // Landed candies are in this list as well, so this loop removes them too and _rotateCandies only
  // needs clearing.
  for (auto& c : _candies)
    if (c) c->gameObject()->DestroyImmediate();
  _candies.clear();
  _rotateCandies.clear();
  // Must follow the clearing, so that the new candy is the only one and the next to be fired.
  CreateCandy();
  _leftCandy = kCandies;
  ShowLeft();
  if (_snowman) _snowman->DestroyImmediate();
  _snowman.reset();
  _isDead = false;
}
