// Level 139: the match lights one candle; tilting the phone tips that flame onto a neighbour.
#pragma once

#include "engine/core/Math.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/LevelProps.h"
#include "game/play/LevelBasePage.h"

class Level139 : public LevelBasePage {
  ZN_COMPONENT(Level139, LevelBasePage)
 public:
  zn::Ref<DragMove> mHuocai;
  zn::Ref<FirePoint> mPoint_1;
  zn::Ref<FirePoint> mPoint_2;
  zn::Ref<FirePoint> mPoint_3;
  bool isFired = false;
  zn::Vec3 huocaiDefPos;
  // The candle lit by the match, null until then; Update reads the tilt from its own rotation.
  zn::Ref<FirePoint> mFired_first;
  bool complte = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level139>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void OnPointBeFire(zn::GameObject* candle);
  // The same turn may be given as -90 or as 270, so both pass, each with less than 20 degrees
  // either way.
  static bool TiltedRight(float z) { return (z > -110 && z < -70) || (z > 250 && z < 290); }
  // The mirror case, around 90 or -270. Its ranges do not overlap those of TiltedRight.
  static bool TiltedLeft(float z) { return (z > 70 && z < 110) || (z > -290 && z < -250); }

 private:
  // Switches only the Image; isFire is left to the callers.
  static void Light(FirePoint* p, bool on);
};
