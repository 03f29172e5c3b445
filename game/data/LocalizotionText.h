// Puts the localised text of `key` on its object's text label when created (it does not follow later
// language changes).
#pragma once

#include <string>

#include "engine/core/Component.h"

class LocalizotionText : public zn::Component {
  ZN_COMPONENT(LocalizotionText, zn::Component)
 public:
  std::string key;
  void Fields(zn::FieldVisitor& v) override { v("key", key); }
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
};
