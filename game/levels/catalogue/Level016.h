// Level 16: a typed answer; the stars to count show only at night, which comes once the sun has left
// the sky. By day no answer is right.
#pragma once

#include <memory>
#include <vector>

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
  std::vector<zn::Ref<zn::GameObject>> stars;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;
  void Ok() override;
  bool night() const { return night_; }

 private:
  // The sun's rectangle clear of the sky's, in the level's space.
  bool SunOutOfSky() const;
  void SetNight(bool night);
  bool night_ = false;
};
