/*
 * Runs a dialog's life cycle around dialogStatus. Awake finds the parts and ends at Init, OnEnable
 * moves through Opening to Opened, and Close moves through Closing to a destroyed or deactivated
 * object. Opening and closing each finish either at once or from the completion callback of a
 * tween supplied by a subclass hook. Listeners are added with the chaining setters; those for
 * open, close and disable are dropped in OnDisable, so they must be added again for the next
 * opening.
 */
#include "game/framework/widgets/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/EventData.h"

// The status names follow the enum values 0 to 6, so a new status needs its name at the matching
// position.
ZN_REGISTER(Dialog)
ZN_ENUM_NAMES(Dialog::DialogStatus, "None,Init,Opening,Opened,Closing,Disable,Closed")

void Dialog::Fields(zn::FieldVisitor& v) {
  v("dialogStatus", dialogStatus);
  v("ignoreRaycaster", ignoreRaycaster);
  v("dontDestroyOnLoad", dontDestroyOnLoad);
  v("destroyOnClose", destroyOnClose);
  v("closeByBack", closeByBack);
  v("closeByClickBlank", closeByClickBlank);
  v("playOpenSound", playOpenSound);
  v("playCloseSound", playCloseSound);
  v("playOpenAnimation", playOpenAnimation);
  v("playCloseAnimation", playCloseAnimation);
  v("openAnimationTime", openAnimationTime);
  v("closeAnimationTime", closeAnimationTime);
  v("dialogName", dialogName);
}

void Dialog::Awake() {
  dialogStatus = DialogStatus::None;
  rectTrans = rectTransform();
  graphicRaycaster = GetComponent<zn::CanvasGroup>();
  bgImage = GetComponent<zn::Image>();
  zn::GameObject* fitObj = gameObject()->Find("Fit");
  fit = fitObj ? fitObj->rectTransform() : nullptr;
  zn::GameObject* contentObj = gameObject()->Find("Content");
  // Content may sit directly under the dialog or inside Fit. Without either, content stays null
  // and OnEnable skips the open animation.
  if (!contentObj) contentObj = gameObject()->Find("Fit/Content");
  content = contentObj ? contentObj->rectTransform() : nullptr;
  gameObject()->SetAsLastSibling();
  // Runs after the CanvasGroup lookup, so an existing group is reused rather than a second one
  // added.
  SetIgnoreRaycaster(ignoreRaycaster);
  if (dontDestroyOnLoad && !gameObject()->parent()) gameObject()->DontDestroyOnLoad();
  dialogStatus = DialogStatus::Init;
}

Dialog* Dialog::SetIgnoreRaycaster(bool ignore) {
  ignoreRaycaster = ignore;
  // A group is created only to switch input off; without one there is nothing to switch back on.
  if (!graphicRaycaster && ignore) graphicRaycaster = gameObject()->AddComponent<zn::CanvasGroup>();
  if (graphicRaycaster) graphicRaycaster->blocksRaycasts = !ignore;
  return this;
}

void Dialog::OnEnable() {
  dialogStatus = DialogStatus::Opening;
  if (playOpenSound) PlayOpenSound();
  if (playOpenAnimation && content) {
    _animation = GetOpenAnimation();
    // An inactive tween can't be relied on to complete, so opening then finishes directly below.
    if (_animation.IsActive()) {
      _animation.OnComplete([this] { FinishOpening(); });
      return;
    }
  }
  FinishOpening();
}

void Dialog::FinishOpening() {
  // Listeners run while the status is still Opening, so a Close call made from one of them does
  // nothing.
  onOpened.Invoke();
  onDialogOpened.Invoke(this);
  dialogStatus = DialogStatus::Opened;
}

void Dialog::Update() {
  if (closeByBack && zn::Input::GetKeyDown(zn::KeyCode::Escape)) OnBackClick();
}

void Dialog::OnPointerDown(zn::PointerEventData& e) {
  // Only a hit on the dialog's own object counts as blank; a hit on a child object doesn't close
  // it.
  if (closeByClickBlank && e.pointerCurrentRaycast.gameObject.get() == gameObject()) Close();
}

Dialog* Dialog::Close() {
  // Calls during the open or close animation are ignored. As Closing is set before the listeners
  // run, a nested Close from one of them returns here too.
  if (dialogStatus != DialogStatus::Opened) return this;
  dialogStatus = DialogStatus::Closing;
  onClose.Invoke();
  onDialogClose.Invoke(this);
  if (playCloseSound) PlayCloseSound();
  if (playCloseAnimation) {
    _animation = GetCloseAnimation();
    if (_animation.IsActive()) {
      _animation.OnComplete([this] { FinishClosing(); });
      return this;
    }
  }
  FinishClosing();
  return this;
}

void Dialog::FinishClosing() {
  if (destroyOnClose) zn::GameObject::Destroy(gameObject());
  else gameObject()->SetActive(false);
  // Written last, so if OnDisable runs inside SetActive, its Disable status is replaced by Closed.
  dialogStatus = DialogStatus::Closed;
}

void Dialog::OnDisable() {
  // The completion callbacks capture this, so the tween is stopped before anything else.
  _animation.Kill();
  dialogStatus = DialogStatus::Disable;
  onDisable.Invoke();
  onDialogDisable.Invoke(this);
  onOpened.Clear();
  onDialogOpened.Clear();
  onClose.Clear();
  onDialogClose.Clear();
  onDisable.Clear();
  onDialogDisable.Clear();
}

// The destroy listeners are left alone by OnDisable because they are still needed here.
void Dialog::OnDestroy() {
  dialogStatus = DialogStatus::None;
  onDestroy.Invoke();
  onDialogDestroy.Invoke(this);
  onDestroy.Clear();
  onDialogDestroy.Clear();
}

Dialog* Dialog::Open() {
  if (!IsOpened()) gameObject()->SetActive(true);
  return this;
}

bool Dialog::IsOpened() const { return dialogStatus == DialogStatus::Opening && gameObject()->activeInHierarchy(); }

Dialog* Dialog::SetDialogName(const std::string& name) {
  dialogName = name;
  return this;
}

Dialog* Dialog::OnOpen(std::function<void()> a) { onOpened.Add(std::move(a)); return this; }
Dialog* Dialog::OnOpend(std::function<void(Dialog*)> a) { onDialogOpened.Add(std::move(a)); return this; }
Dialog* Dialog::OnClose(std::function<void()> a) { onClose.Add(std::move(a)); return this; }
Dialog* Dialog::OnClose(std::function<void(Dialog*)> a) { onDialogClose.Add(std::move(a)); return this; }
// Overloads that take a callable only register it; the ones without parameters are the component's
// own life-cycle methods.
Dialog* Dialog::OnDisable(std::function<void()> a) { onDisable.Add(std::move(a)); return this; }
Dialog* Dialog::OnDisable(std::function<void(Dialog*)> a) { onDialogDisable.Add(std::move(a)); return this; }
Dialog* Dialog::OnDestroy(std::function<void()> a) { onDestroy.Add(std::move(a)); return this; }
Dialog* Dialog::OnDestroy(std::function<void(Dialog*)> a) { onDialogDestroy.Add(std::move(a)); return this; }
