// Level 102: a sweep across the cupboard brings out the broom and the sponge; clean both messes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMove;
class FingureMoveIsPassingBy;

class Level102 : public LevelBasePage {
  ZN_COMPONENT(Level102, LevelBasePage)
 public:
  // Looked up on this object in Start if unset; it holds a callback to OnSweep until OnDestroy.
  zn::Ref<FingureMoveIsPassingBy> touchCallBack;
  bool isShow = false;
  // Entries 0 and 1 are the pictures that change when cleaned; those from 3 on run the cleaning
  // test when dropped.
  std::vector<zn::Ref<zn::Image>> images;
  zn::Ref<zn::Image> left;
  zn::Ref<zn::Image> right;
  zn::Ref<zn::Image> rightarea;
  zn::Ref<zn::Image> leftArea;
  std::shared_ptr<zn::Sprite> leftCleanImg;
  std::shared_ptr<zn::Sprite> rightCleanImg;
  // Runs parallel to images; null images get a zero entry.
  std::vector<zn::Vec3> positons;
  bool leftClean = false;
  bool rightClean = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void Refresh() override;
  void OnSweep(zn::GameObject* crossed);

 private:
  void CleaningTest();
};
