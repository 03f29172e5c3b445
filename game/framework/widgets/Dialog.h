// A modal panel with an open/close life cycle, optional open and close animations and sounds,
// closed by the back key or a tap on its blank background.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace zn {
class Image;
class CanvasGroup;
}  // namespace zn

class Dialog : public zn::Component, public zn::IPointerDownHandler {
  ZN_COMPONENT(Dialog, zn::Component)
 public:
  // The usual path is None, Init, Opening, Opened, Closing, Closed. Disable is set whenever
  // OnDisable runs, also without a Close call.
  enum class DialogStatus { None = 0, Init = 1, Opening = 2, Opened = 3, Closing = 4, Disable = 5, Closed = 6 };

  void Fields(zn::FieldVisitor& v) override;
  // Per-frame updates are needed to poll the back key.
  uint8_t UpdateMask() const override { return kUpdate; }
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(zn::PointerEventData& e) override;

  Dialog* Open();
  Dialog* Close();
  bool IsOpened() const;
  Dialog* SetDialogName(const std::string& name);
  Dialog* SetIgnoreRaycaster(bool ignore);
  // Each event has a plain listener list and one that receives the dialog; the plain list is
  // invoked first.
  Dialog* OnOpen(std::function<void()> action);
  Dialog* OnOpend(std::function<void(Dialog*)> action);
  Dialog* OnClose(std::function<void()> action);
  Dialog* OnClose(std::function<void(Dialog*)> action);
  Dialog* OnDisable(std::function<void()> action);
  Dialog* OnDisable(std::function<void(Dialog*)> action);
  Dialog* OnDestroy(std::function<void()> action);
  Dialog* OnDestroy(std::function<void(Dialog*)> action);

  // Awake overwrites this, so a value set earlier doesn't last.
  DialogStatus dialogStatus = DialogStatus::None;
  bool ignoreRaycaster = false;
  // Applied in Awake, and only when the dialog has no parent.
  bool dontDestroyOnLoad = false;
  // When false, closing deactivates the object so that it can be opened again.
  bool destroyOnClose = true;
  bool closeByBack = true;
  bool closeByClickBlank = false;
  bool playOpenSound = true;
  bool playCloseSound = true;
  bool playOpenAnimation = true;
  bool playCloseAnimation = false;
  // The base hooks build no tween, so these two times take effect only where a subclass uses them.
  float openAnimationTime = 0.5f;
  float closeAnimationTime = 0.25f;
  std::string dialogName;

  // These three are set in Awake and are not owned. fit and content stay null when the child
  // objects are absent.
  zn::RectTransform* rectTrans = nullptr;
  zn::RectTransform* fit = nullptr;
  zn::RectTransform* content = nullptr;
  zn::Ref<zn::Image> bgImage;
  zn::Ref<zn::CanvasGroup> graphicRaycaster;  // blocks pointer input to the dialog's tree when off

  zn::Delegate<Dialog*> onDialogOpened, onDialogClose, onDialogDisable, onDialogDestroy;
  zn::Delegate<> onOpened, onClose, onDisable, onDestroy;

 protected:
  // Hooks for subclasses: sounds, and animations (an inactive tween = none).
  virtual void PlayOpenSound() {}
  virtual void PlayCloseSound() {}
  virtual zn::Tween GetOpenAnimation() { return {}; }
  virtual zn::Tween GetCloseAnimation() { return {}; }
  // Called when the back key goes down while closeByBack is set; override it to do something other
  // than close.
  virtual void OnBackClick() { Close(); }

 private:
  void FinishOpening();
  void FinishClosing();
  // One handle serves both animations, since Close proceeds only after opening has finished.
  // OnDisable kills whichever is held.
  zn::Tween _animation;
};
