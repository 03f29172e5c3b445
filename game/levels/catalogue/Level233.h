// Level 233: rubbing the frozen person back and forth warms him up: forty changes of direction.
#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class EventCallBack;

class Level233 : public LevelBasePage {
  ZN_COMPONENT(Level233, LevelBasePage)
 public:
  zn::Ref<EventCallBack> ren;
  std::shared_ptr<zn::Sprite> image1;
  std::shared_ptr<zn::Sprite> image2;
  std::shared_ptr<zn::Sprite> image3;
  int _timeCount = 0;

  static constexpr int kHalfway = 20;
  static constexpr int kDone = 40;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  zn::RoutineHandle _warm;
  void SetPicture(const std::shared_ptr<zn::Sprite>& s);
};
