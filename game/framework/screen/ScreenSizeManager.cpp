/*
 * Measures the screen once, derives the canvas size and its shape relative to the ideal size, and
 * scales objects to match. ScreenSetting supplies the ideal size and match value, Init turns them
 * into cached results, and the getters hand those out. ScreenFit reads these results in Awake and
 * applies one factor to its own object.
 */
#include "game/framework/screen/ScreenSizeManager.h"

#include <cmath>
#include <sstream>

#include "game/framework/log/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "platform/native/DeviceInfo.h"

ZN_REGISTER(ScreenFit)
ZN_REGISTER(ScreenFitSpecific)
ZN_DATA_ASSET(ScreenSetting)

namespace {

float Lerp(float a, float b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

// The classic locale keeps the decimal mark a point whatever the global locale is.
std::string Num(float v) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << v;
  return s.str();
}

std::string VecText(zn::Vec2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", double(v.x), double(v.y));
  return buf;
}

// Init stores one of the four named orientations, so the default case serves only other values.
const char* ScreenModeName(zn::DeviceOrientation o) {
  switch (o) {
    case zn::DeviceOrientation::Portrait: return "Portrait";
    case zn::DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case zn::DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
    case zn::DeviceOrientation::LandscapeRight: return "LandscapeRight";
    default: return "Unknown";
  }
}

}  // namespace

void ScreenSetting::Fields(zn::FieldVisitor& v) {
  v("idealScreenSizeMin", idealScreenSizeMin);
  v("idealScreenSizeMax", idealScreenSizeMax);
  v("defaultMatch", defaultMatch);
}

// A missing asset is replaced by a default-made object that is kept like a loaded one, so the
// warning is logged once and not on each access.
ScreenSetting& ScreenSetting::instance() {
  if (!_instance) {
    _instance = zn::Resources::LoadData<ScreenSetting>(SETTING_NAME);
    if (!_instance) {
      Log::W("ScreenSetting", "the asset " + SETTING_NAME + " is missing; using the built-in ideal size");
      _instance = std::make_shared<ScreenSetting>();
    }
  }
  return *_instance;
}

void ScreenSizeManager::Init() {
  ScreenSetting& s = ScreenSetting::instance();
  Init({s.idealScreenSizeMin, s.idealScreenSizeMax}, s.defaultMatch);
}

// Works only the first time; later calls return without looking at their arguments. The ideal size
// may be given in either order, because its sides are sorted and then laid out to suit the
// orientation: 1920 x 1080 becomes 1080 x 1920 in portrait. Both ideal sides and the screen height
// must be above zero, as they are divisors.
void ScreenSizeManager::Init(zn::Vec2 idealSize, float match) {
  if (_isInit) return;
  zn::Vec2 screen = zn::ScreenDeviceInfo::size();
  _screenSize = screen;
  _screenRatio = screen.x / screen.y;
  float shortSide = std::min(idealSize.x, idealSize.y), longSide = std::max(idealSize.x, idealSize.y);
  zn::DeviceOrientation o = zn::ScreenDeviceInfo::orientation;
  // A screen reports portrait or landscape; anything else is read from its shape.
  if (o != zn::DeviceOrientation::Portrait && o != zn::DeviceOrientation::PortraitUpsideDown &&
      o != zn::DeviceOrientation::LandscapeLeft && o != zn::DeviceOrientation::LandscapeRight)
    o = screen.x <= screen.y ? zn::DeviceOrientation::Portrait : zn::DeviceOrientation::LandscapeLeft;
  _orientation = o;
  _portrait = o == zn::DeviceOrientation::Portrait || o == zn::DeviceOrientation::PortraitUpsideDown;
  _idealSize = _portrait ? zn::Vec2{shortSide, longSide} : zn::Vec2{longSide, shortSide};
  _idealRatio = _idealSize.x / _idealSize.y;
  // Blends the width and height ratios in log space, so opposite ratios cancel out: 2 and 0.5 at
  // match 0.5 give 2^0 = 1, where a plain average would give 1.25. Match 0 uses the width ratio
  // alone and match 1 the height ratio alone.
  float f = std::exp2(Lerp(std::log2(screen.x / _idealSize.x), std::log2(screen.y / _idealSize.y), match));
  _canvasSize = _canvasRealSize = screen / f;
  zn::Vec2 safe = zn::ScreenDeviceInfo::safeAreaSize();
  Log::I("ScreenSizeManager", "screensize: " + VecText(screen) + ", safeArea: " + VecText(safe));
  // A safe area smaller than the screen shrinks the usable canvas, and the difference is kept in
  // canvas units. For a 1080 x 2400 screen with a 1080 x 2300 safe area and f = 1, the offset is
  // (0, 100) and the real canvas 1080 x 2300. _canvasSize keeps the full screen.
  if (safe.x != screen.x || safe.y != screen.y) {
    _isSpecificScreen = true;
    _specificOffset = (screen - safe) / f;
    _canvasRealSize = safe / f;
  }
  _canvasRealRatio = _canvasRealSize.x / _canvasRealSize.y;
  // None needs the two ratios to be exactly equal; a slight difference already picks Width or
  // Height.
  if (_canvasRealRatio == _idealRatio) _stretchType = StretchType::None;
  else if (_portrait) _stretchType = _canvasRealRatio > _idealRatio ? StretchType::Height : StretchType::Width;
  else _stretchType = _canvasRealRatio > _idealRatio ? StretchType::Width : StretchType::Height;
  _isInit = true;
}

// This getter and those below call EnsureInit first, because the fields they return are filled by
// Init.
bool ScreenSizeManager::IsPortrait() { EnsureInit(); return _portrait; }
bool ScreenSizeManager::IsLandscape() { EnsureInit(); return !_portrait; }
float ScreenSizeManager::GetIdealRatio() { EnsureInit(); return _idealRatio; }
zn::Vec2 ScreenSizeManager::GetIdealSize() { EnsureInit(); return _idealSize; }
float ScreenSizeManager::GetScreenRatio() { EnsureInit(); return _screenRatio; }
zn::Vec2 ScreenSizeManager::GetScreenSize() { EnsureInit(); return _screenSize; }
float ScreenSizeManager::GetCanvasRealRatio() { EnsureInit(); return _canvasRealRatio; }
zn::Vec2 ScreenSizeManager::GetCanvasRealSize() { EnsureInit(); return _canvasRealSize; }
zn::Vec2 ScreenSizeManager::GetCanvasSize() { EnsureInit(); return _canvasSize; }
StretchType ScreenSizeManager::GetStretchType() { EnsureInit(); return _stretchType; }
bool ScreenSizeManager::IsSpecificScreen() { EnsureInit(); return _isSpecificScreen; }
zn::Vec2 ScreenSizeManager::GetSpecificOffset() { EnsureInit(); return _specificOffset; }

// The text is built on the first call and reused, which fits values that Init sets only once.
std::string ScreenSizeManager::ToString() {
  EnsureInit();
  if (_logString.empty()) {
    _logString = std::string("screenModle:") + ScreenModeName(_orientation) + "\n idealRatio:" + Num(_idealRatio) +
                 "\n idealSize:" + VecText(_idealSize) + "\n screenRatio:" + Num(_screenRatio) + "\n screenSize" +
                 VecText(_screenSize) + "\n canvasRealRatio:" + Num(_canvasRealRatio) + "\n canvasRealSize:" +
                 VecText(_canvasRealSize);
  }
  return _logString;
}

void ScreenFit::Fields(zn::FieldVisitor& v) {
  v("matchWidthOrHeight", matchWidthOrHeight);
  // The field's stored name is "auto"; the member needs the underscore because auto is a C++
  // keyword.
  v("auto", auto_);
  v("fitType", fitType);
}

void ScreenFit::Awake() {
  // Must be set before Fit, whose size cases use it and do nothing when it is null.
  _rectTransform = rectTransform();
  Fit();
}

void ScreenFit::Fit() {
  ScreenSizeManager* m = ScreenSizeManager::instance();
  StretchType stretch = m->GetStretchType();
  if (stretch == StretchType::None) return;
  // In automatic mode the configured match value is overwritten: Height compares heights only, and
  // Width compares widths only.
  if (auto_) matchWidthOrHeight = stretch == StretchType::Height ? 1.0f : 0.0f;
  zn::Vec2 real = m->GetCanvasRealSize(), ideal = m->GetIdealSize();
  // The same log-space blend as in Init, now from ideal to usable canvas. With an ideal of 1080 x
  // 1920 and a real canvas of 1200 x 1920, match 0 gives 1.11, match 1 gives 1 and match 0.5 about
  // 1.05.
  float c = std::exp2(Lerp(std::log2(real.x / ideal.x), std::log2(real.y / ideal.y), matchWidthOrHeight));
  zn::Transform* t = transform();
  zn::Vec3 s = t->localScale();
  switch (fitType) {
    case FitType::ChangeScale: t->SetLocalScale(s * c); break;
    case FitType::WidthScale: t->SetLocalScale({s.x * c, s.y, s.z}); break;
    case FitType::HeightScale: t->SetLocalScale({s.x, s.y * c, s.z}); break;
    // The size cases change sizeDelta and leave the scale alone, so children are not scaled along
    // with the object.
    case FitType::ChangeSize: if (_rectTransform) _rectTransform->sizeDelta *= c; break;
    case FitType::WidthSize: if (_rectTransform) _rectTransform->sizeDelta.x *= c; break;
    case FitType::HeightSize: if (_rectTransform) _rectTransform->sizeDelta.y *= c; break;
  }
}
