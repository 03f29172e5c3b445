// Level 119: the juice has settled; shake it before it goes to grandpa.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMove;
class Shake;

class Level119 : public LevelBasePage {
  ZN_COMPONENT(Level119, LevelBasePage)
 public:
  zn::Ref<Shake> shake;
  // Set by a shake and cleared by Refresh; a drop of meinianda on ren counts only while this is
  // true.
  bool _shaked = false;
  zn::Ref<DragMove> meinianda;
  zn::Ref<DragMove> kele;
  zn::Ref<zn::Transform> ren;
  // The four sprites form before and after pairs, and Looks picks the same side of both pairs.
  std::shared_ptr<zn::Sprite> meiniandaBeforShake;
  std::shared_ptr<zn::Sprite> meiniandaAfterShake;
  std::shared_ptr<zn::Sprite> keleBeforShake;
  std::shared_ptr<zn::Sprite> keleAfterShake;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Looks(bool shaken);
};
