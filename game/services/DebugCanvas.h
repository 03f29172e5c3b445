// The hidden developer panel of debug builds: +10 tips and unlock every level. It shows itself on
// every fifth pause notification of the application (pausing and resuming both count).
#pragma once

#include "engine/core/Component.h"

namespace zn {
class Button;
}

class DebugCanvas : public zn::Component {
  ZN_COMPONENT(DebugCanvas, zn::Component)
 public:
  static inline const char* kTemplatePath = "Debug/DebugCanvas";
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // Instantiates the panel and activates it; does nothing outside debug builds (AppSetting::debug).
  static DebugCanvas* ShowDebug();
  void AddKeys();
  void UnlockAll();

  zn::Ref<zn::GameObject> content;
  zn::Ref<zn::Button> addKeyButton;
  zn::Ref<zn::Button> UnlockButton;
  static inline int pausedCount = 0;
};
