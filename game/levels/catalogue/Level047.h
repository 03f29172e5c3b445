// Level 47: rock the baby to sleep by shaking the phone like a cradle.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;
class Shake;

class Level047 : public LevelBasePage {
  ZN_COMPONENT(Level047, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> list;
  zn::Ref<zn::GameObject> babySleep;
  zn::Ref<zn::GameObject> babyWake;
  zn::Ref<Shake> _shake;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Awaken(bool awake);
};
