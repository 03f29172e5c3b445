// Level 90: pull the bulb out of the lamp, put it on the stand's socket, then switch the light on.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}

class Level090 : public LevelBasePage {
  ZN_COMPONENT(Level090, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  std::vector<zn::Vec3> positons;
  bool theKeyIsShow = false;
  std::shared_ptr<zn::Sprite> lightOn;
  std::shared_ptr<zn::Sprite> lightOff;
  zn::Ref<zn::Image> lightfront;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level090>& r);
  void Start() override;
  void Refresh() override;
  void LightOnButtonEvent();

  // Where the bulb sits on the socket, from the socket's position.
  static constexpr zn::Vec3 kOnSocket{-11, 147, 0};

 private:
  void PullTest();
  void SocketTest();
  bool OnSocket() const;
  zn::Image* bulb() const { return images.size() > 1 ? images[1].get() : nullptr; }
  zn::Ref<zn::Transform> lampHome_;
};
