// Short-lived feedback over a level: the success mark, the error mark (with a vibration) and the tap
// mark, drawn from the scene-object pool; a text toast and a waiting indicator that hide themselves.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zn {
class Text;
}

class UtilsHud {
 public:
  static constexpr const char* kSuccessTag = "SuccessImage";
  static constexpr const char* kErrorTag = "ErrorImage";
  static constexpr const char* kTapTag = "PointDot";
  static inline float _hudTime = 0.7f;
  static inline int _waitedNum = 0;
  // Seconds a success mark stays after it has grown.
  static constexpr float kSuccessStay = 5;

  // Each takes the level's transform and a position local to it; null when the pool has no such mark.
  static zn::GameObject* ShowSuccess(zn::Transform* parentTransform, zn::Vec3 vector);
  static zn::GameObject* ShowError(zn::Transform* parentTransform, zn::Vec3 vector);
  static zn::GameObject* ShowTap(zn::Transform* parentTransform, zn::Vec3 vector);
};

// The text toast: one object, shown for 3 s after the latest message.
class HudMsg : public zn::Component {
  ZN_COMPONENT(HudMsg, zn::Component)
 public:
  static inline int _hintNum = 0;
  static inline zn::Ref<HudMsg> Instance;
  zn::Ref<zn::Text> msgText;
  static constexpr float kShowSeconds = 3;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnDestroy() override;

  static void ShowMsg(const std::string& msg);
  static void HideMsg();

 private:
  zn::Ref<zn::Text> _text;
};

// The waiting indicator: shown for 5 s unless shown again.
class HudWait : public zn::Component {
  ZN_COMPONENT(HudWait, zn::Component)
 public:
  static inline int _waitedNum = 0;
  static inline zn::Ref<HudWait> Instance;
  static constexpr float kShowSeconds = 5;

  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnDestroy() override;

  static void ShowWaiting();
  static void HideWaiting();
};
