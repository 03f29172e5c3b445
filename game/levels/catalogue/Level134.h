// Level 134: the line drawn with the finger has to reach the marker's starting spot; then the flame
// falls.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/LevelBasePage.h"

class Level134 : public LevelBasePage {
  ZN_COMPONENT(Level134, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btns;
  zn::Ref<zn::Transform> fire;
  zn::Ref<EventCallBack> eventCallBack;
  zn::Ref<zn::Transform> obj;
  zn::Vec3 _fireVector3;
  bool _finished = false;
  zn::Vec3 _firstPos;
  std::vector<zn::Vec3> posList;
  // Where the drawn line is shown (optional): one dot per recorded point.
  zn::Ref<zn::Transform> trail;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Adds a drawn point, filling the gap from the last one every 15 units.
  void AddPoint(zn::Vec3 local);

 private:
  void Finish();
  void ShowDot(zn::Vec3 local);
  void ClearDots();
  std::vector<zn::Ref<zn::GameObject>> dots_;
};
