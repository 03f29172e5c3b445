// Level 171: open exactly the two right panels ("success1" and "success2"), then press OK.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn
class EventCallBack;

class Level171 : public LevelBasePage {
  ZN_COMPONENT(Level171, LevelBasePage)
 public:
  std::shared_ptr<zn::Sprite> tipImage;
  std::shared_ptr<zn::Sprite> image1;
  std::shared_ptr<zn::Sprite> image2;
  zn::Ref<zn::Button> okBtn;
  std::vector<zn::Ref<EventCallBack>> allSwipe;
  bool _swipe1Open = false;
  bool _swipe2Open = false;
  bool _error = false;
  std::vector<zn::Ref<zn::Image>> allSwipeImage;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Open(size_t k);
  void Ok();
};
