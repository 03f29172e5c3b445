// First-levels guidance: the stored count of guided levels solved, and a pulsing hand that shows a new
// player where to tap once a guided level has gone unsolved for 8 seconds.
#pragma once

#include "engine/core/Component.h"

class GuidenceManager {
 public:
  static constexpr const char* kGuideCountKey = "SLGuideCount";
  static GuidenceManager& Instance();

  int guideCount() const;
  void SetGuideCount(int value);
  // Only the first two guided levels show a hand.
  bool canShowGuide() const { return guideCount() < 2; }
  void setGuidenCount(int value) { SetGuideCount(value); }
};

class SLGuidence : public zn::Component {
  ZN_COMPONENT(SLGuidence, zn::Component)
 public:
  float startTime = 0;
  bool isSHow = false;
  zn::Ref<zn::GameObject> hand;
  int levelIndex = 0;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kFixedUpdate; }
  void Start() override;
  void FixedUpdate() override;

 private:
  void ShowFirstHint() { ShowHand(); }
  void ShowSecondHint() { ShowHand(); }
  void ShowHand();
};
