// Level 212: a dice duel the player cannot win while the opponent shows 5; swiping that die up turns it
// to 2, and then a roll of 3 or 4 under the player's cup wins.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
class Sprite;
}  // namespace zn
class DragMove;

class Level212 : public LevelBasePage {
  ZN_COMPONENT(Level212, LevelBasePage)
 public:
  std::vector<std::shared_ptr<zn::Sprite>> images;
  std::shared_ptr<zn::Sprite> imageOpen;
  std::shared_ptr<zn::Sprite> imageClose;
  zn::Ref<zn::Image> myDiceBone;
  zn::Ref<zn::Image> otherDiceBone;
  zn::Ref<zn::Image> myDice;
  zn::Ref<zn::Image> otherDice;
  zn::Ref<DragMove> diceMove;
  bool _open = false;
  int _myDiceNum = 1;
  int _otherDiceNum = 5;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  zn::RoutineHandle _decision;
  void ShowFace(zn::Image* die, int n);
  void OpenCup();
};
