// Level 142: some pictures hide behind the first; each shake fans one more out (three at most).
#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/tween/TweenAnimation.h"
#include "game/interaction/Gestures.h"
#include "game/levels/archetypes/AnswerEntryLevels.h"

class Level142 : public SelectNumLevel {
  ZN_COMPONENT(Level142, SelectNumLevel)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  zn::Ref<Shake> shake;
  zn::Ref<zn::TweenAnimation> shakeAnim;
  std::vector<zn::Vec3> positons;
  int shakeCount = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;

 private:
  void ShakeStep();
};
