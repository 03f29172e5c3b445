/*
 * A tap on the head runs a timed chain that shows sprites 1 to 3, then the black image, and ends
 * on sprite 0. _isDoFace is set while the chain runs and makes further taps do nothing. Completion
 * and restart both end the chain through StopFaces().
 */
#include "game/levels/catalogue/Level186.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/framework/tasks/CoroutineTask.h"

using namespace zn;

ZN_REGISTER(Level186)

void Level186::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("headImage", headImage);
  v("headSprites", headSprites);
  v("blackImage", blackImage);
  v("_isDoFace", _isDoFace);
  v("_deltaDuration", _deltaDuration);
}

void Level186::Start() {
  SelectNumLevel::Start();
  if (blackImage) blackImage->transform()->SetAsLastSibling();
  ShowFace(0);
  if (headImage)
    if (auto* b = headImage->GetComponent<Button>()) b->onClick.AddListener(Callback<>([this] { TapHead(); }));
}

void Level186::ShowFace(size_t k) {
  // An index past the list leaves the current sprite in place, so a short list does no harm.
  if (!headImage || k >= headSprites.size()) return;
  headImage->SetSprite(headSprites[k]);
  headImage->SetNativeSize();
}

void Level186::TapHead() {
  if (_isDoFace || isLevelComplete) return;
  _isDoFace = true;
  const float d = _deltaDuration;
  // With d = 0.5 the faces come at 0.5, 1.0 and 1.5 seconds, the black image at 2.0, and at 3.0 it
  // goes and taps count again.
  _coroutine = CoroutineTaskExtension::CreatCoroutineTask(this)
                   ->Delay(d)
                   ->Do([this] { ShowFace(1); })
                   ->Delay(d)
                   ->Do([this] { ShowFace(2); })
                   ->Delay(d)
                   ->Do([this] { ShowFace(3); })
                   ->Delay(d)
                   ->Do([this] {
                     if (blackImage) blackImage->gameObject()->SetActive(true);
                     ShowFace(0);
                   })
                   ->Delay(d * 2)
                   ->Do([this] {
                     if (blackImage) blackImage->gameObject()->SetActive(false);
                     _isDoFace = false;
                   })
                   ->Execute();
}

void Level186::StopFaces() {
  // Only our own running chain: a finished task goes back to its pool and may serve someone else.
  if (_isDoFace && _coroutine && _coroutine->status == TaskStatus::Executing) _coroutine->Cancel();
  // Dropped even when nothing was cancelled, so that no later call can reach a task already back
  // in the pool.
  _coroutine.reset();
  _isDoFace = false;
}

void Level186::OnCompletion() { StopFaces(); }

void Level186::Refresh() {
  SelectNumLevel::Refresh();
  StopFaces();
  // A chain cancelled while the black image is up never reaches its own step that hides it, so
  // that is done here.
  if (blackImage) blackImage->gameObject()->SetActive(false);
  ShowFace(0);
}
