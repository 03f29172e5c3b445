// Level 147: shaking wins; covering the bottle's mouth first only shows the shaken bottle.
#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"
#include "game/play/LevelBasePage.h"

class Level147 : public LevelBasePage {
  ZN_COMPONENT(Level147, LevelBasePage)
 public:
  zn::Ref<EventCallBack> mPingkou;
  zn::Ref<Shake> shakeScript;
  zn::Ref<zn::Image> bottle;
  std::shared_ptr<zn::Sprite> afterShake;
  std::shared_ptr<zn::Sprite> beforeShake;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
