// Level 316: rabbits pop out of random holes too briefly to catch; with stones over every hole but
// one, the rabbit can only come out there and stays long enough to be tapped.
#pragma once

#include <set>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;
class Level296Hole;

class Level316 : public LevelBasePage {
  ZN_COMPONENT(Level316, LevelBasePage)
 public:
  zn::Ref<DragMoveEventTrigger> ground;
  std::vector<zn::Ref<DragMoveEventTrigger>> stones;
  std::vector<zn::Ref<Level296Hole>> holes;
  std::set<Level296Hole*> _coveredHoles;
  std::vector<Level296Hole*> _free;  // kept between calls: Update allocates nothing
  float _lastShowTime = 0;
  float _showGap = 1;
  // The rabbit out now and when it goes back in (a rabbit comes out once a second, so one at a time).
  zn::Ref<Level296Hole> _outHole;
  zn::Ref<zn::GameObject> _outRabbit;
  float _backAt = 0;
  bool _outCatchable = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  // A stone at local position s covers a hole at local position h.
  static bool Covers(zn::Vec3 s, zn::Vec3 h);
  void UpdateCovered();

 private:
  void ComeOut(Level296Hole* hole);
  void Out(zn::GameObject* rabbit);
  zn::Callback<> _catch;  // on the catchable rabbit's button only
};
