/*
 * Measures frame rate in two independent ways. DebugInfo counts frames in Update and draws the
 * latest result from LateUpdate, building its overlay on the first visible draw. FPSInfo finds a
 * label on its own object in Start and rewrites it about once a second.
 */
#include "game/services/DebugInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/ui/TextLabel.h"
#include "game/framework/ext/StringExtension.h"

ZN_REGISTER(DebugInfo)
ZN_REGISTER(FPSInfo)

void DebugInfo::Fields(zn::FieldVisitor& v) {
  v("isShowFPS", isShowFPS);
  v("styleTextColor", styleTextColor);
}

void DebugInfo::Start() {
  _lastUpdateShowTime = float(zn::Time::realtimeSinceStartup);
  _style.fontSize = 40;
  _style.textColor = styleTextColor;
}

void DebugInfo::Update() {
  ++_frameUpdate;
  float now = float(zn::Time::realtimeSinceStartup);
  float elapsed = now - _lastUpdateShowTime;
  // The window closes on the first frame at or past half a second, so the count is divided by the
  // real elapsed time: 31 frames in 0.52 s give 59, the fraction being cut off.
  if (elapsed >= _updateShowDeltaTime) {
    _FPS = int(float(_frameUpdate) / elapsed);
    _frameUpdate = 0;
    _lastUpdateShowTime = now;
  }
}

void DebugInfo::OnGUI() {
  // The overlay is a label on a canvas above everything: (10, 10) from the top-left, 300 × 100.
  if (!isShowFPS) {
    if (_label) _label->gameObject()->SetActive(false);
    return;
  }
  // Built once and then reused; hiding only deactivates the label's object.
  if (!_label) {
    zn::GameObject* canvasObj = zn::GameObject::Create("DebugInfoOverlay", gameObject());
    auto* canvas = canvasObj->AddComponent<zn::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 32767;
    zn::RectTransform* cr = canvasObj->rectTransform();
    cr->SetAnchors({0, 0}, {1, 1});
    cr->sizeDelta = {0, 0};
    zn::GameObject* labelObj = zn::GameObject::Create("FPS", canvasObj);
    zn::RectTransform* r = labelObj->rectTransform();
    r->SetAnchors({0, 1}, {0, 1});
    r->pivot = {0, 1};
    r->sizeDelta = {300, 100};
    // Anchor and pivot are both the top-left corner, so a negative y moves the label down into the
    // screen.
    r->SetAnchoredPosition({10, -10});
    auto* text = labelObj->AddComponent<zn::Text>();
    text->raycastTarget = false;
    _label = text;
  }
  _label->gameObject()->SetActive(true);
  _label->fontSize = _style.fontSize;
  _label->SetColor(_style.textColor);
  _label->SetText("FPS: " + std::to_string(_FPS));
}

void FPSInfo::Start() {
  _label = GetComponent<zn::Text>();
  if (_label) return;
  // Without a zn::Text, the first component that implements ITextLabel is used. Both fields refer
  // to that same component, and Update needs both to be set.
  for (auto& c : gameObject()->components())
    if (auto* label = dynamic_cast<zn::ITextLabel*>(c.get())) {
      _text = label;
      _textComponent = c.get();
      break;
    }
}

void FPSInfo::Update() {
  currentTime += zn::Time::deltaTime;
  currentCount += 1;
  // The readout is the frame count itself, not divided by the time, which passes one second by up
  // to a frame.
  if (currentTime > 1) {
    std::string shown = StringExtension::Format("FPS:{0}", currentCount);
    if (_label) _label->SetText(shown);
    else if (_textComponent && _text) _text->SetLabelText(shown);
    currentCount = 0;
    currentTime = 0;
  }
}
