// Level 280: pull the crocodile's tooth, but only once the stick props its mouth open; a grab at
// the tooth with the mouth unpropped makes it snap shut.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
class Sprite;
}  // namespace zn
class DragMove;
class EventCallBack;

class Level280 : public LevelBasePage {
  ZN_COMPONENT(Level280, LevelBasePage)
 public:
  zn::Ref<zn::Image> eyu;
  std::shared_ptr<zn::Sprite> openImage, closeImage;
  zn::Ref<EventCallBack> yachi;
  zn::Ref<DragMove> gunzi;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  bool StickTest() const;

  static constexpr zn::Vec2 kProp{-405, -351};
  static constexpr float kPropReach = 100;
};
