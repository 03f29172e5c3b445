// Level 231: the closed box shows nothing until the phone is shaken; then the animal inside is seen and
// its name (in the player's language) is the answer.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

namespace zn {
class Image;
}
class Shake;

class Level231 : public InputNumLevel {
  ZN_COMPONENT(Level231, InputNumLevel)
 public:
  static constexpr const char* kAnswerKey = "level_231_text";
  zn::Ref<zn::Image> image1;
  zn::Ref<zn::Image> image2;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
