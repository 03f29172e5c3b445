/*
 * Wires three buttons to two walkers so that one press sends them opposite ways. Awake mirrors the
 * second one's starting place, Start gives the pair opposite jump offsets and their outcome
 * callbacks, and a click then drives both with opposite x values. The winning callback is set on
 * cat2 alone, while an error from either one restarts the level through Refresh.
 */
#include "game/levels/catalogue/Level210.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/levels/archetypes/AnimalMove.h"

using namespace zn;

ZN_REGISTER(Level210)

void Level210::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("cat1", cat1);
  v("cat2", cat2);
  v("leftBtn", leftBtn);
  v("rightBtn", rightBtn);
  v("jumpBtn", jumpBtn);
  v("moveSpeed", moveSpeed);
  v("jumpSpeed", jumpSpeed);
}

void Level210::Awake() {
  LevelBasePage::Awake();
  // Placed before any first frame, so the cat's home position is the mirrored one.
  if (cat1 && cat2) {
    Vec3 p1 = cat1->transform()->localPosition();
    Vec3 p2 = cat2->transform()->localPosition();
    // With cat1 at x = -120, cat2 goes to x = 120; its own y and z are kept.
    cat2->transform()->SetLocalPosition({MirrorX(p1.x), p2.y, p2.z});
  }
}

void Level210::Start() {
  LevelBasePage::Start();
  // The button handlers below use both cats unchecked, so nothing is wired unless both are set.
  if (!cat1 || !cat2) return;
  cat1->jumpUpOffset = {0, jumpSpeed};
  cat1->jumpDownOffset = {0, -jumpSpeed};
  // The signs are swapped against cat1: for jumpSpeed 200 its up offset is (0, 200) and this one
  // (0, -200), so both can answer the same JumpUp call.
  cat2->jumpUpOffset = {0, -jumpSpeed};
  cat2->jumpDownOffset = {0, jumpSpeed};
  cat2->correctAction = CallbackSlot<>::CallbackType([this] { Completion({}); });
  // A cat that falls without end is a lost try.
  for (AnimalMove* c : {cat1.get(), cat2.get()})
    c->errorAction = CallbackSlot<>::CallbackType([this] {
      ShowError({});
      Refresh();
    });
  if (leftBtn)
    leftBtn->onClick.AddListener(Callback<>([this] {
      cat1->Moveto({-moveSpeed, 0});
      cat2->Moveto({moveSpeed, 0});
    }));
  if (rightBtn)
    rightBtn->onClick.AddListener(Callback<>([this] {
      cat1->Moveto({moveSpeed, 0});
      cat2->Moveto({-moveSpeed, 0});
    }));
  if (jumpBtn)
    jumpBtn->onClick.AddListener(Callback<>([this] {
      cat1->JumpUp();
      cat2->JumpUp();
    }));
}

void Level210::Refresh() {
  LevelBasePage::Refresh();
  for (AnimalMove* c : {cat1.get(), cat2.get()})
    if (c) {
      c->_isJumpUp = false;
      c->_isJumpDown = false;
      c->_jumpTime = 0;
      c->Refresh();
    }
}
