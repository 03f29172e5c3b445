// Diagnostic component for the ad-value answer format {"data": {"worth": number}}.
#pragma once

#include <string>

#include "engine/core/Component.h"

class UtilJavaDebug : public zn::Component {
  ZN_COMPONENT(UtilJavaDebug, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  uint8_t UpdateMask() const override { return kUpdate; }

  // "worth" of the answer's "data" object; 0 when either is missing or the text is not JSON.
  static float getWorth(const std::string& text);
  float ti() const { return _ti; }

 private:
  float _ti = 0;
};
