/*
 * Drives the loading screen until it is removed. Start launches the Loading routine and then
 * initialises the configuration. Each frame the routine takes a step from LaunchProgress, shows it
 * as text and bar, and sets up the screens at the step that asks for it; after the last one the
 * view shrinks away and the music starts.
 */
#include "game/app/Launch.h"

#include <exception>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "game/app/ControllerManager.h"
#include "game/app/LaunchProgress.h"
#include "game/app/MusicManager.h"
#include "game/app/StartScene.h"
#include "game/data/ConfigManager.h"

ZN_REGISTER(Launch)

void Launch::Fields(zn::FieldVisitor& v) {
  v("_processRect", _processRect);
  v("valueImage", valueImage);
  v("_processText", _processText);
  v("_totalCount", _totalCount);
}

void Launch::Start() {
  // Loading first waits a frame, so the configuration is ready before the first step, and the
  // handle is already there for the handler below.
  _loading = StartRoutine(Loading(), "Loading");
  try {
    ConfigManager::Init();
  } catch (const std::exception& e) {
    // Stopped first, so the progress cannot go on to set up screens without a configuration.
    StopRoutine(_loading);
    FailStartup(e.what());
  }
}

zn::Routine Launch::Loading() {
  co_await zn::NextFrame();
  // Keeps the full width, since sizeDelta is overwritten on each step: at 600 wide, progress 0.5
  // gives 300, and scaling the current width instead would compound.
  if (_processRect) _processsizeDelta = _processRect->sizeDelta;
  LaunchProgress progress(_totalCount);
  while (true) {
    LaunchStep step = progress.Next();
    _currentCount = progress.currentCount();
    if (step.done) {
      Leave();
      if (MusicManager::Instance) MusicManager::Instance->PlayBgMusic();
      co_return;
    }
    if (_processText) _processText->SetText(step.percentText);
    if (step.initControllers && ControllerManager::Instance) ControllerManager::Instance->Init();
    if (_processRect) _processRect->sizeDelta = {step.progress * _processsizeDelta.x, _processsizeDelta.y};
    if (valueImage) valueImage->fillAmount = step.progress;
    co_await zn::NextFrame();
  }
}

void Launch::Leave() {
  // A root canvas keeps its own scale fitted to the screen, so the visible tree under it shrinks.
  zn::GameObject* view = gameObject()->Find("Content");
  zn::GameObject* self = gameObject();
  if (!view) {
    zn::GameObject::Destroy(self);
    return;
  }
  // The object must outlive the tween, so it is destroyed only on completion.
  zn::Tweens::Scale(view->transform(), zn::Vec3{0, 0, 0}, kShrinkSeconds).OnComplete([self] {
    zn::GameObject::Destroy(self);
  });
}
