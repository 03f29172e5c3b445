// Level 93: instant noodles: after the water, the bowl has to be held a moment while they steep.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMove;
class EventCallBack;

class Level093 : public LevelBasePage {
  ZN_COMPONENT(Level093, LevelBasePage)
 public:
  zn::Ref<EventCallBack> wanEventCallBack;
  zn::Ref<zn::RectTransform> wan;
  zn::Ref<DragMove> mian;
  zn::Ref<DragMove> shuihu;
  std::shared_ptr<zn::Sprite> shuihu1;
  std::shared_ptr<zn::Sprite> shuihu2;
  zn::Ref<zn::Transform> shuihuCorrect;
  zn::Ref<zn::GameObject> reqi;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void KettleLook(const std::shared_ptr<zn::Sprite>& s);
};
