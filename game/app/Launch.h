// The loading screen: loads the language and level configuration, fills its bar over _totalCount
// frames, creates the game screen half-way and, when full, shrinks away and starts the music.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zn {
class RectTransform;
class Image;
class Text;
}  // namespace zn

class Launch : public zn::Component {
  ZN_COMPONENT(Launch, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;
  void OnEnable() override { ++showing_; }
  void OnDisable() override { --showing_; }
  // Whether a loading screen is up: a count kept as they come and go, so that waiting for the
  // game screen does not search the scene every frame.
  static bool Showing() { return showing_ > 0; }

  zn::Ref<zn::RectTransform> _processRect;  // the bar's fill
  zn::Ref<zn::Image> valueImage;            // fill amount shows progress
  zn::Ref<zn::Text> _processText;           // the percentage
  int _totalCount = 60;

  int currentCount() const { return _currentCount; }
  zn::Vec2 processSizeDelta() const { return _processsizeDelta; }

  static constexpr float kShrinkSeconds = 0.2f;

 private:
  zn::Routine Loading();
  void Leave();
  zn::Vec2 _processsizeDelta{};
  int _currentCount = 0;
  zn::RoutineHandle _loading;
  static inline int showing_ = 0;
};
