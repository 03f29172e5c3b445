// Level 242: burst every balloon with the dart, the one hiding behind the cloud too.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMoveEventTrigger;

class Level242 : public LevelBasePage {
  ZN_COMPONENT(Level242, LevelBasePage)
 public:
  zn::Ref<DragMoveEventTrigger> drat;
  std::vector<zn::Ref<zn::Image>> balloons;
  std::shared_ptr<zn::Sprite> balloonNormal;
  std::shared_ptr<zn::Sprite> balloonBreak;
  std::set<int> _breakIndex;
  float breakDis = 85;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnDartMoved();
};
