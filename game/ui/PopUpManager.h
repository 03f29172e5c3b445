// Popups over the game screen: each is made from its template "PopUp/" + name on first use, kept, and
// re-opened later. BasePopUp pops up from zero scale and, while visible, may carry the native advert
// in place of the banner, lifting its content to make room.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "game/app/BaseCanvas.h"

class BasePopUp : public BaseCanvas {
  ZN_COMPONENT(BasePopUp, BaseCanvas)
 public:
  static constexpr float kNativeMarginY = 220;

  bool showNative = true;

  void Fields(zn::FieldVisitor& v) override;
  int showType() const override { return 2; }
  float marginY() const override { return showNativeAD() ? kNativeMarginY : 0; }
  // This showing may carry the native advert and one is available.
  virtual bool showNativeAD() const;
  void viewWillAppear() override;
  void viewWillDisappear() override;
  // Open: active and not on its way out.
  bool isOpen() const;
  void Hide() override;
  void OnEnable() override;

 private:
  bool closing_ = false;
};

// Arguments of the score popup, which lives with the rating feature.
class IScorePopUp {
 public:
  virtual ~IScorePopUp() = default;
  virtual void SetCloseAction(std::function<void()> closeAction) = 0;
  virtual void ShowFeedback() = 0;
  virtual void ShowScoreForm() = 0;
};

class PopUpManager : public zn::Component {
  ZN_COMPONENT(PopUpManager, zn::Component)
 public:
  static constexpr const char* kPathPrefix = "PopUp/";
  static constexpr const char* kPoolTemplate = "PopUp/Hud/SceneObjectPool";
  static constexpr const char* kHudTemplate = "PopUp/Hud/HudCanvas";
  static inline zn::Ref<PopUpManager> Instance;

  zn::Ref<zn::GameObject> HudWaiting;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnDestroy() override;

  // The kept instance, made from its template on first request; null when there is no template.
  zn::GameObject* GetPopUp(const std::string& name);
  // GetPopUp, under this object, active.
  zn::GameObject* GetObj(const std::string& name);

  void ShowFinish(int level) { ShowFinish(level, true); }
  void ShowFinish(int level, bool showAD);
  void ShowAllFinish();
  void ShowSkip();
  void ShowGetTip();
  void ShowTip(int level);
  void ShowScore(bool feedback, std::function<void()> closeAction);
  void ShowChrist();

  // The popup component of a popup that exists (made or not yet made: null).
  BasePopUp* Find(const std::string& name) const;
  // A popup of that name is open.
  bool IsOpen(const std::string& name) const;
  static void Methods(zn::MethodRegistrar<PopUpManager>& r);

 private:
  template <class T>
  T* Open(const std::string& name) {
    zn::GameObject* go = GetObj(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  std::map<std::string, zn::Ref<zn::GameObject>> _popupdict;
};
