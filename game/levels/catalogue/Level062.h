// Level 62: touch the lighter to the paper, tap it to light the paper, then burn every picture and the
// question in the growing fire.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}

class Level062 : public LevelBasePage {
  ZN_COMPONENT(Level062, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  std::vector<zn::Vec3> positons;
  std::shared_ptr<zn::Sprite> fire;
  std::shared_ptr<zn::Sprite> paper;
  int fireCount = 0;
  bool isOnFire = false;
  bool canFire = false;
  zn::Vec3 titlePos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnCompletion() override;

  void DropTest(size_t j);
  void QuestionTest();
  void LightFire();

 private:
  void Burn(zn::Transform* burnt);
  int paperIndex_ = 0;
};
