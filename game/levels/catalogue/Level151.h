// Level 151: unscrew the light bulb by swiping sideways over it again and again.
#pragma once

#include "game/play/LevelBasePage.h"

class EventCallBack;
enum class SwipeDirection;

class Level151 : public LevelBasePage {
  ZN_COMPONENT(Level151, LevelBasePage)
 public:
  // Each sideways swipe step lowers the bulb this much; it is out once it has dropped more than kOut.
  static constexpr float kStep = 0.5f;
  static constexpr float kOut = 17;
  zn::Ref<zn::GameObject> blubOff;
  zn::Ref<zn::GameObject> blubOpen;
  zn::Ref<EventCallBack> blub;
  zn::Vec3 org;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnSwipeStep(SwipeDirection dir);

 private:
  void Light(bool on);
  bool out_ = false;
};
