// Level 198: the television needs its plug in the socket before the switch does anything.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
class Sprite;
}  // namespace zn
class LimitDragMoveEventTrigger;

class Level198 : public LevelBasePage {
  ZN_COMPONENT(Level198, LevelBasePage)
 public:
  zn::Ref<LimitDragMoveEventTrigger> dragMove;
  zn::Ref<zn::GameObject> nbaInfoGo;
  zn::Ref<zn::Button> plugOffBtn;
  zn::Ref<zn::GameObject> plugOnGo;
  zn::Ref<zn::Image> signalImg;
  std::vector<std::shared_ptr<zn::Sprite>> signalSprites;
  zn::Ref<zn::Button> switchBtn;
  bool _isPowerOn = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void ShowSignal(size_t k);
  void Unplugged();
};
