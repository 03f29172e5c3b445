/*
 * Runs a ball throw whose result depends on where the basket is when the ball lands. A multi-click
 * on baseMultClick takes basketry from Top through Downing to Bottom, while mamBtn sends the ball
 * along a smoothed path. ThrowEnd completes the level only at Bottom; a miss returns the ball and
 * hands but leaves the basket as it is.
 */
#include "game/levels/catalogue/Level140.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ext/MathExtension.h"

using namespace zn;

ZN_REGISTER(Level140)

void Level140::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mamBtn", mamBtn);
  v("hand1", hand1);
  v("hand2", hand2);
  v("ball", ball);
  v("ballPaths", ballPaths);
  v("basketry", basketry);
  v("baseMultClick", baseMultClick);
  v("anim", anim);
  v("_ballOriginPos", _ballOriginPos);
  v("_basketryOriginPos", _basketryOriginPos);
  v("pathPoints", pathPoints);
  v("_basketryType", _basketryType);
  v("_isBallMoving", _isBallMoving);
}

void Level140::ShowHands(bool throwing) {
  if (hand1) hand1->SetActive(!throwing);
  if (hand2) hand2->SetActive(throwing);
}

void Level140::Start() {
  LevelBasePage::Start();
  if (ball) _ballOriginPos = ball->position();
  if (basketry) _basketryOriginPos = basketry->position();
  if (mamBtn) mamBtn->onClick.AddListener(Callback<>([this] { Throw(); }));
  if (!baseMultClick) return;
  baseMultClick->onPointerClick += Callback<PointerEventData&>([this](PointerEventData&) {
    if (_basketryType == BasketryType::Top && anim) anim->DORestart();
  });
  baseMultClick->onMultClick += Callback<>([this] {
    if (_basketryType != BasketryType::Top || isLevelComplete || !basketry) return;
    // Set before the move starts, so another multi-click cannot start a second descent and Throw
    // refuses until the basket is down.
    _basketryType = BasketryType::Downing;
    Tweens::LocalMoveY(basketry.get(), -514, 1).OnComplete([this] { _basketryType = BasketryType::Bottom; });
  });
}

void Level140::Throw() {
  if (_basketryType == BasketryType::Downing || _isBallMoving || isLevelComplete || !ball) return;
  ShowHands(true);
  // Built on the first throw and then reused, so moving the ballPaths markers later has no effect.
  if (pathPoints.empty()) {
    std::vector<Vec3> points;
    for (auto& p : ballPaths)
      if (p) points.push_back(p->localPosition());
    pathPoints = LineUtil::GetSmoothPoints(points, 10);
  }
  _isBallMoving = true;
  Tweens::LocalPath(ball.get(), pathPoints, 1, PathType::Linear, 10).SetEase(Ease::Linear).OnComplete([this] {
    ThrowEnd();
  });
}

void Level140::ThrowEnd() {
  _isBallMoving = false;
  // The state is read at landing, not at the throw, so a basket that is still on its way down
  // counts as a miss.
  if (_basketryType == BasketryType::Bottom) {
    Completion({});
    return;
  }
  ShowError({});
  ShowHands(false);
  if (ball) ball->SetPosition(_ballOriginPos);
}

void Level140::Refresh() {
  LevelBasePage::Refresh();
  if (ball) {
    // Killed first, or a throw in progress would carry the ball off again after the reset.
    Tweens::Kill(ball.get());
    ball->SetPosition(_ballOriginPos);
  }
  if (basketry) {
    Tweens::Kill(basketry.get());
    basketry->SetPosition(_basketryOriginPos);
  }
  _isBallMoving = false;
  if (baseMultClick) baseMultClick->ResetFinish();
  _basketryType = BasketryType::Top;
  ShowHands(false);
}
