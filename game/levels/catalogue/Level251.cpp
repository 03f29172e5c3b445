/*
 * Completes the level when the moon is released below _winMoonY. The win shows the sun and hides
 * the moon and gui, and Refresh reverses that swap.
 */
#include "game/levels/catalogue/Level251.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level251)

void Level251::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("sun", sun);
  v("mask", mask);
  v("gui", gui);
  v("moon", moon);
  v("_winMoonY", _winMoonY);
}

void Level251::Start() {
  LevelBasePage::Start();
  if (sun) sun->SetActive(false);
  if (!moon) return;
  moon->onDragEnd = CallbackSlot<>::CallbackType([this] {
    // The bound is strict, so a release at exactly -600 does not count. A moon released too high
    // stays where it was dropped.
    if (isLevelComplete || moon->transform()->localPosition().y >= _winMoonY) return;
    if (sun) sun->SetActive(true);
    if (gui) gui->SetActive(false);
    moon->gameObject()->SetActive(false);
    Completion({});
  });
}

// Clears the won flag itself: the base restart is not called.
void Level251::Refresh() {
  isLevelComplete = false;
  if (sun) sun->SetActive(false);
  if (moon) {
    moon->Return2OriginPos();
    moon->gameObject()->SetActive(true);
  }
  if (gui) gui->SetActive(true);
}
