// Level 245: the thirsty crow must go to the water; the tap on the wall gives none.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level245 : public LevelBasePage {
  ZN_COMPONENT(Level245, LevelBasePage)
 public:
  zn::Ref<DragMove> kongbai;
  zn::Ref<DragMove> shuilongtou;
  zn::Ref<DragMove> wuya;
  std::vector<zn::Ref<zn::Transform>> posLists;
  static constexpr float kTargetDistance = 200;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Whether the crow stands near one of the spots (each spot measured in its group's parent space).
  bool AtTarget() const;
};
