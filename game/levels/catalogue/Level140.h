// Level 140: the basket hangs too high for mum's throw; several taps on it bring it down.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "game/interaction/PressTriggers.h"
#include "game/play/LevelBasePage.h"

// The basket passes through these in order, and only Refresh takes it back to Top. A throw is
// refused during Downing.
enum class BasketryType { Top = 0, Downing = 1, Bottom = 2 };
ZN_ENUM_NAMES(BasketryType, "Top, Downing, Bottom")

class Level140 : public LevelBasePage {
  ZN_COMPONENT(Level140, LevelBasePage)
 public:
  zn::Ref<zn::Button> mamBtn;
  zn::Ref<zn::GameObject> hand1;
  zn::Ref<zn::GameObject> hand2;
  zn::Ref<zn::Transform> ball;
  std::vector<zn::Ref<zn::Transform>> ballPaths;
  zn::Ref<zn::RectTransform> basketry;
  zn::Ref<MultClickEventTrigger> baseMultClick;
  zn::Ref<zn::TweenAnimation> anim;
  // World position saved in Start, whereas pathPoints holds local ones.
  zn::Vec3 _ballOriginPos;
  zn::Vec3 _basketryOriginPos;
  // Smoothed from the ballPaths positions when empty at a throw; a list that is already filled is
  // used as it stands.
  std::vector<zn::Vec3> pathPoints;
  BasketryType _basketryType = BasketryType::Top;
  // True from Throw until ThrowEnd or Refresh, blocking a second throw.
  bool _isBallMoving = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Throw();

 private:
  void ThrowEnd();
  void ShowHands(bool throwing);
};
