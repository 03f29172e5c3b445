// Frame-rate readouts for testers: DebugInfo draws "FPS: n" over everything, FPSInfo drives a label.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/framework/core/Singleton.h"

namespace zn {
class ITextLabel;
class Text;
}  // namespace zn

// The overlay text style.
struct DebugTextStyle {
  int fontSize = 14;
  zn::Color textColor = zn::Color::White();
};

class DebugInfo : public MonoSingleton<DebugInfo> {
  ZN_COMPONENT(DebugInfo, MonoSingleton<DebugInfo>)
 public:
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate | kLateUpdate; }
  void Start() override;
  void Update() override;
  void LateUpdate() override { OnGUI(); }
  // Draws the overlay for this frame.
  void OnGUI();

  bool isShowFPS = false;
  // The style's text colour (a setting).
  zn::Color styleTextColor = zn::Color::FromRGBA8(0, 255, 0);
  int FPS() const { return _FPS; }
  const DebugTextStyle& style() const { return _style; }
  // The label the overlay draws into (made on first draw; null while hidden).
  zn::Text* overlayLabel() const { return _label.get(); }

 private:
  float _lastUpdateShowTime = 0;
  float _updateShowDeltaTime = 0.5f;
  int _frameUpdate = 0;
  int _FPS = 0;
  DebugTextStyle _style;
  zn::Ref<zn::Text> _label;
};

class FPSInfo : public zn::Component {
  ZN_COMPONENT(FPSInfo, zn::Component)
 public:
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  int currentCount = 0;
  float currentTime = 0;
  zn::Text* label() const { return _label.get(); }

 private:
  zn::Ref<zn::Text> _label;            // the renderer's label, or
  zn::ITextLabel* _text = nullptr;     // any other label component
  zn::Ref<zn::Component> _textComponent;
};
