// Level 217: pulling the crocodile's tooth makes it snap shut, unless another finger holds its head
// down.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
class Sprite;
}  // namespace zn
class EventCallBack;

class Level217 : public LevelBasePage {
  ZN_COMPONENT(Level217, LevelBasePage)
 public:
  std::shared_ptr<zn::Sprite> imageOpen;
  std::shared_ptr<zn::Sprite> imageClose;
  zn::Ref<EventCallBack> yachi;
  zn::Ref<EventCallBack> tou;
  zn::Ref<zn::Image> eyu;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  bool HeadHeld() const;
};
