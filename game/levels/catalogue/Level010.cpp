/*
 * Completes the level once the sun is dropped low enough. Start records the sun's place and hooks
 * its drag end to Test, which swaps mao1 and mao2 back and forth on timers before it reports
 * completion. Refresh puts the sun back and returns to the picture with mao1 shown and the mask
 * off.
 */
#include "game/levels/catalogue/Level010.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level010)

void Level010::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mao1", mao1);
  v("mao2", mao2);
  v("sunDragMove", sunDragMove);
  v("mask", mask);
  v("_sunLoc", _sunLoc);
}

void Level010::Methods(MethodRegistrar<Level010>& r) {
  r.Add("Show", &Level010::Show);
  r.Add("Dismiss", &Level010::Dismiss);
}

void Level010::Start() {
  LevelBasePage::Start();
  if (sunDragMove) {
    _sunLoc = sunDragMove->transform()->localPosition();
    sunDragMove->onDragEnd = CallbackSlot<>::CallbackType([this] { Test(); });
  }
  // The sun's place must be recorded before this call, which moves the sun to _sunLoc.
  Refresh();
}

void Level010::Test() {
  if (isLevelComplete) return;
  RectTransform* sun = sunDragMove->rectTransform();
  float y = sunDragMove->transform()->localPosition().y;
  float h = sun ? sun->rect().height : 0;
  float H = rectTransform ? rectTransform->rect().height : 0;
  // With a sun 200 high on a page 1200 high the limit is 100 - 600 = -500: a sun with a centred
  // pivot passes once its lower edge is below the page.
  if (y >= h / 2 - H / 2) return;
  if (mask) mask->SetActive(true);
  SetEnableClick(false);
  // The blink shows mao1 at once, mao2 at 0.2 s, mao1 at 0.4 s and mao2 from 0.6 s; completion
  // follows at 1 s.
  Dismiss();
  After([this] { Show(); }, 0.2f);
  After([this] { Dismiss(); }, 0.4f);
  After([this] { Show(); }, 0.6f);
  After(
      [this] {
        if (mask) mask->SetActive(false);
        Completion({});
      },
      1.0f);
}

void Level010::Show() {
  if (mao2) mao2->SetActive(true);
  if (mao1) mao1->SetActive(false);
}

void Level010::Dismiss() {
  if (mao2) mao2->SetActive(false);
  if (mao1) mao1->SetActive(true);
}

void Level010::Refresh() {
  LevelBasePage::Refresh();
  if (sunDragMove) sunDragMove->transform()->SetLocalPosition(_sunLoc);
  Dismiss();
  if (mask) mask->SetActive(false);
}
