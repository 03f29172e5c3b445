/*
 * Runs a lever puzzle as a small state machine kept in _step. The first pull takes it from 0 to 1,
 * paying the coin sets 2, and the second pull takes it to 3 and ends in Completion. Start records
 * three ball positions, which serve both as targets for the moves and as the places Refresh
 * restores.
 */
#include "game/levels/catalogue/Level260.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level260)

namespace {
void Show(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void Level260::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("goldBall", goldBall);
  v("ltBall", ltBall);
  v("bottomBall", bottomBall);
  v("switchBtn", switchBtn);
  v("slit", slit);
  v("breakBall", breakBall);
  v("coin", coin);
  v("_step", _step);
  v("_doorY", _doorY);
}

void Level260::Start() {
  LevelBasePage::Start();
  // The handlers below use these six without checking them, so nothing is wired if one is absent.
  // PayCoin tests slit itself.
  if (!goldBall || !ltBall || !bottomBall || !switchBtn || !coin || !breakBall) return;
  _originPos = {goldBall->position(), ltBall->position(), bottomBall->transform()->position()};
  Show(breakBall.get(), false);
  Show(coin.get(), false);
  switchBtn->onClick.AddListener(Callback<>([this] { PullLever(); }));
  bottomBall->onClick.AddListener(Callback<>([this] { BreakBottomBall(); }));
  coin->onEndDrag += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { PayCoin(); });
}

// _step advances before the tween starts, so a second click during the turn does nothing. Pulls at
// steps 1 and 3 are ignored.
void Level260::PullLever() {
  Transform* lever = switchBtn->transform();
  if (_step == 0) {
    _step = 1;
    Tweens::LocalRotate(lever, {0, 0, 90}, 0.3f).OnComplete([this] {
      // Each ball takes the place of the next: ltBall goes to where goldBall was, goldBall to
      // where bottomBall was, and bottomBall moves to _doorY.
      Tweens::Move(ltBall.get(), _originPos[0], 0.5f);
      Tweens::Move(goldBall.get(), _originPos[2], 0.5f);
      Tweens::LocalMoveY(bottomBall->transform(), _doorY, 0.5f);
    });
  } else if (_step == 2) {
    _step = 3;
    Tweens::LocalRotate(lever, {0, 0, 90}, 0.3f).OnComplete([this] {
      Tweens::Move(ltBall.get(), _originPos[2], 0.5f);
      // The win waits for this move to end, about 0.3 + 0.5 = 0.8 seconds after the pull.
      Tweens::LocalMoveY(goldBall.get(), _doorY, 0.5f).OnComplete([this] { Completion({}); });
    });
  }
}

void Level260::BreakBottomBall() {
  Show(bottomBall.get(), false);
  Show(breakBall.get(), true);
  Show(coin.get(), true);
}

void Level260::PayCoin() {
  RectTransform* c = coin->rectTransform();
  if (!c || !slit || !RectTransformExtensions::IsRectTransformOverlap(c, slit.get())) return;
  Show(coin.get(), false);
  Show(breakBall.get(), false);
  _step = 2;
  // Turning the lever back to 0 gives the second pull its 90 degrees to travel.
  Tweens::LocalRotate(switchBtn->transform(), {0, 0, 0}, 0.3f);
}

// Clears the won flag itself: the base restart is not called.
void Level260::Refresh() {
  isLevelComplete = false;
  if (goldBall) {
    // Each tween is killed before its target is placed, since one still running would carry it
    // away from the restored position.
    Tweens::Kill(goldBall.get());
    goldBall->SetPosition(_originPos[0]);
  }
  if (ltBall) {
    Tweens::Kill(ltBall.get());
    ltBall->SetPosition(_originPos[1]);
  }
  if (bottomBall) {
    Tweens::Kill(bottomBall->transform());
    bottomBall->transform()->SetPosition(_originPos[2]);
    Show(bottomBall.get(), true);
  }
  if (switchBtn) {
    Tweens::Kill(switchBtn->transform());
    switchBtn->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  Show(breakBall.get(), false);
  Show(coin.get(), false);
  if (coin) coin->Return2OriginPos();
  _step = 0;
}
