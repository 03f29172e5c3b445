// Screen measurement against the ideal layout size, and the component that fits an element to it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/resources/DataAsset.h"
#include "game/framework/core/Singleton.h"

enum class FitType { ChangeScale = 0, ChangeSize = 1, WidthScale = 2, HeightScale = 3, WidthSize = 4, HeightSize = 5 };
enum class StretchType { None = 0, Width = 1, Height = 2 };

// The ideal screen and the default width/height weighting, the data asset "ScreenSetting".
class ScreenSetting : public zn::DataAsset {
 public:
  void Fields(zn::FieldVisitor& v) override;
  float idealScreenSizeMin = 750;
  float idealScreenSizeMax = 1334;
  float defaultMatch = 0.5f;
  static inline const std::string SETTING_PATH = "resources/";
  static inline const std::string SETTING_NAME = "ScreenSetting";
  static inline const std::string SETTING_FILE_PATH = SETTING_PATH + SETTING_NAME + ".json";

  // Loaded on first use; a missing asset gives the defaults (with a warning).
  static ScreenSetting& instance();

 private:
  static inline std::shared_ptr<ScreenSetting> _instance;
};

class ScreenSizeManager : public Singleton<ScreenSizeManager> {
 public:
  // Forgets the measurement so the next query measures again (tests; screen changes are not followed).
  void Forget() { *this = ScreenSizeManager(); }

  void Init();
  void Init(zn::Vec2 idealSize, float match);
  bool IsPortrait();
  bool IsLandscape();
  float GetIdealRatio();
  zn::Vec2 GetIdealSize();
  float GetScreenRatio();
  zn::Vec2 GetScreenSize();
  float GetCanvasRealRatio();
  zn::Vec2 GetCanvasRealSize();
  zn::Vec2 GetCanvasSize();
  StretchType GetStretchType();
  bool ShouldFix() { return GetStretchType() != StretchType::None; }
  bool IsSpecificScreen();
  zn::Vec2 GetSpecificOffset();
  std::string ToString();

 private:
  void EnsureInit() { if (!_isInit) Init(); }
  bool _isSpecificScreen = false;
  zn::Vec2 _specificOffset;
  bool _isInit = false;
  StretchType _stretchType = StretchType::None;
  float _idealRatio = 0;
  zn::Vec2 _idealSize;
  float _screenRatio = 0;
  zn::Vec2 _screenSize;
  float _canvasRealRatio = 0;
  zn::Vec2 _canvasRealSize;
  zn::Vec2 _canvasSize;
  std::string _logString;
  bool _portrait = true;
  zn::DeviceOrientation _orientation = zn::DeviceOrientation::Portrait;
};

// Rescales or resizes its element by the screen's stretch rule when it is created.
class ScreenFit : public zn::Component {
  ZN_COMPONENT(ScreenFit, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void Fit();

  float matchWidthOrHeight = 0.5f;
  bool auto_ = true;  // "auto" in templates
  FitType fitType = FitType::ChangeScale;

 private:
  zn::RectTransform* _rectTransform = nullptr;
};

// Marks elements that must keep clear of the screen's cut-outs.
class ScreenFitSpecific : public zn::Component {
  ZN_COMPONENT(ScreenFitSpecific, zn::Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
};

ZN_ENUM_NAMES(FitType, "ChangeScale,ChangeSize,WidthScale,HeightScale,WidthSize,HeightSize")
ZN_ENUM_NAMES(StretchType, "None,Width,Height")
