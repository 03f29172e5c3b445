/*
 * Runs the show and hide cycle of a screen or popup around its "Content" child. Enabling raises
 * the canvas order, puts Content in its starting pose and starts a routine that calls Show a frame
 * later. Show and Hide pick a tween by showType and call the view notifications before and after
 * it.
 */
#include "game/app/BaseCanvas.h"

#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"

ZN_REGISTER(BaseCanvas)
ZN_REGISTER(BaseController)

void BaseCanvas::Fields(zn::FieldVisitor& v) { v("BackBtn", BackBtn); }

void BaseCanvas::Methods(zn::MethodRegistrar<BaseCanvas>& r) {
  r.Add("Show", &BaseCanvas::Show).Add("Hide", &BaseCanvas::Hide).Add("ClickBack", &BaseCanvas::ClickBack);
}

void BaseCanvas::Awake() {
  _content = gameObject()->Find("Content");
  if (zn::GameObject* back = gameObject()->Find("Content/Back")) {
    if (auto* button = back->GetComponent<zn::Button>())
      button->onClick.AddListener(zn::Callback<>::Bind(this, &BaseCanvas::ClickBack));
  }
  EventCenter::AddListener(UtilsEventType::LanguageSwitch, this, &BaseCanvas::LanguageSwitch);
  // Tells OnDestroy that there is a listener to remove; without it, destroying an object whose
  // Awake never ran could make EventCenter throw.
  _listening = true;
}

// Fills the texts once at the start; later refreshes arrive through the event.
void BaseCanvas::Start() { LanguageSwitch(); }

void BaseCanvas::OnDestroy() {
  if (!_listening) return;
  _listening = false;
  // The table may have been cleared under us (tests); removing from a missing entry would throw.
  if (EventCenter::HasEntry(UtilsEventType::LanguageSwitch))
    EventCenter::RemoveListener(UtilsEventType::LanguageSwitch, this, &BaseCanvas::LanguageSwitch);
}

void BaseCanvas::OnEnable() {
  if (auto* canvas = GetComponent<zn::Canvas>()) {
    // Each enable takes a new, higher number, so a canvas enabled again also comes to the front.
    // From the 1 set by Global::Init, the first gets 101 and the next 201.
    Global::layerOrder += 100;
    canvas->sortingOrder = Global::layerOrder;
  }
  if (!autoShow()) return;
  if (zn::GameObject* c = _content.get()) {
    if (showType() == 1) {
      c->transform()->SetLocalPosition({kSlideOffset, 0, 0});
    } else if (showType() == 2) {
      c->transform()->SetLocalScale({0, 0, 0});
      c->transform()->SetLocalPosition({0, marginY(), 0});
    }
  }
  StartRoutine(AutoShowView(), "AutoShowView");
}

zn::Routine BaseCanvas::AutoShowView() {
  // Code that runs right after the enable can still prepare the screen before viewWillAppear is
  // called.
  co_await zn::NextFrame();
  Show();
}

void BaseCanvas::Show() {
  viewWillAppear();
  zn::GameObject* c = _content.get();
  if (c && showType() == 1) {
    // From the pose set in OnEnable, x runs from -750 to 0 in 0.25 s, and viewDidAppear waits for
    // the end.
    zn::Tweens::LocalMoveX(c->transform(), 0, kAnimSeconds).OnComplete([this] { viewDidAppear(); });
  } else if (c && showType() == 2) {
    zn::Tweens::Scale(c->transform(), zn::Vec3{1, 1, 1}, kAnimSeconds).OnComplete([this] { viewDidAppear(); });
  } else {
    viewDidAppear();
  }
}

void BaseCanvas::ClickBack() { Hide(); }

void BaseCanvas::Hide() {
  viewWillDisappear();
  zn::GameObject* c = _content.get();
  // On the animated paths the object is switched off only after the tween, so the closing motion
  // stays visible and viewDidDisappear already finds it inactive.
  auto done = [this] {
    gameObject()->SetActive(false);
    viewDidDisappear();
  };
  if (c && showType() == 1) {
    zn::Tweens::LocalMoveX(c->transform(), kSlideOffset, kAnimSeconds).OnComplete(done);
  } else if (c && showType() == 2) {
    zn::Tweens::Scale(c->transform(), zn::Vec3{0, 0, 0}, kAnimSeconds).OnComplete(done);
  } else {
    viewDidDisappear();
  }
}
