// Level 16: a typed answer; moving a picture changes the background and reveals what to count.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/levels/archetypes/AnswerEntryLevels.h"

namespace zn {
class Sprite;
}
class DragMove;

class Level016 : public InputNumLevel {
  ZN_COMPONENT(Level016, InputNumLevel)
 public:
  std::shared_ptr<zn::Sprite> showBefore;
  std::shared_ptr<zn::Sprite> showAfter;
  zn::Vec3 heirPos;
  zn::Ref<zn::Image> bg;
  zn::Ref<DragMove> heir;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;
};
