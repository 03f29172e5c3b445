/*
 * Marks are borrowed from a tagged pool, animated by a scale tween and handed back once it
 * completes, the success mark after a further wait. The toast and the waiting indicator are one
 * object each, reached through a static Instance that Awake sets and OnDestroy clears. Each show
 * takes a new number, and a delayed hide acts only if its number is still the latest.
 */
#include "game/ui/UtilsHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "game/app/Utils.h"
#include "game/framework/tasks/CoroutineTask.h"
#include "game/interaction/SceneObjectPool.h"

using namespace zn;

ZN_REGISTER(HudMsg)
ZN_REGISTER(HudWait)

namespace {
// Null covers a missing pool as well as a pool that gives nothing. Scale and position are set anew
// because a pooled object can keep those of its last use.
GameObject* Take(const char* tag, Transform* parent, Vec3 pos, Vec3 scale) {
  SceneObjectPoolSingle* pool = SceneObjectPool::GetPool(tag);
  GameObject* obj = pool ? pool->Get() : nullptr;
  if (!obj) return nullptr;
  obj->SetParent(parent ? parent->gameObject() : nullptr, false);
  obj->transform()->SetLocalScale(scale);
  obj->transform()->SetLocalPosition(pos);
  return obj;
}
// Back to the pool only while the object lives (a level destroyed first takes its marks with it).
void GiveBack(const Ref<GameObject>& obj) {
  if (obj && !obj->destroyPending()) SceneObjectPool::RemoveObject(obj.get());
}
}  // namespace

GameObject* UtilsHud::ShowSuccess(Transform* parentTransform, Vec3 vector) {
  GameObject* obj = Take(kSuccessTag, parentTransform, vector, {0, 0, 0});
  if (!obj) return nullptr;
  Ref<GameObject> ref = obj;
  // With the default 0.7 s growth and the 5 s stay, the mark goes back about 5.7 s after the call.
  // The level may be destroyed meanwhile, hence the Ref in the callbacks.
  Tweens::Scale(obj->transform(), Vec3{1, 1, 1}, _hudTime).OnComplete([ref] {
    SceneObjectPool::After([ref] { GiveBack(ref); }, kSuccessStay);
  });
  return obj;
}

GameObject* UtilsHud::ShowError(Transform* parentTransform, Vec3 vector) {
  Utils::Vibrate();
  GameObject* obj = Take(kErrorTag, parentTransform, vector, {1, 1, 1});
  if (!obj) return nullptr;
  Ref<GameObject> ref = obj;
  // Yoyo plays the second loop backwards: 0 to 1 in 0.7 s, then back to 0, so the mark returns
  // after about 1.4 s.
  Tweens::Scale(obj->transform(), Vec3{1, 1, 1}, _hudTime)
      .From(0.f)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([ref] { GiveBack(ref); });
  return obj;
}

GameObject* UtilsHud::ShowTap(Transform* parentTransform, Vec3 vector) {
  GameObject* obj = Take(kTapTag, parentTransform, vector, {1, 1, 1});
  if (!obj) return nullptr;
  if (auto* img = obj->GetComponent<Image>()) {
    // An earlier use leaves the image faded to 0. The 0.1 s delay and 0.2 s fade end together with
    // the 0.3 s growth.
    img->SetAlpha(0.5f);
    Tweens::Fade(img, 0, 0.2f).SetDelay(0.1f);
  }
  obj->SetActive(true);
  obj->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
  Ref<GameObject> ref = obj;
  Tweens::Scale(obj->transform(), Vec3{1, 1, 1}, 0.3f).OnComplete([ref] { GiveBack(ref); });
  obj->SetSiblingIndex(1);
  return obj;
}

// ---- HudMsg ----

void HudMsg::Fields(FieldVisitor& v) { v("msgText", msgText); }

void HudMsg::Awake() {
  Instance = this;
  _text = GetComponent<Text>();
  gameObject()->SetActive(false);
}

void HudMsg::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void HudMsg::ShowMsg(const std::string& msg) {
  HudMsg* self = Instance.get();
  if (!self) return;
  if (self->_text) self->_text->SetText(msg);
  if (self->msgText) self->msgText->SetText(msg);
  self->gameObject()->SetActive(true);
  int seen = ++_hintNum;
  CoroutineTaskExtension::Delay(self, kShowSeconds)
      ->Do([seen] {
        // Messages at 0 s and 2 s take numbers 1 and 2: the timer at 3 s finds 2 and does nothing,
        // the one at 5 s hides the toast.
        if (seen == _hintNum) HideMsg();
      })
      ->Execute();
}

void HudMsg::HideMsg() {
  if (Instance) Instance->gameObject()->SetActive(false);
}

// ---- HudWait ----

void HudWait::Awake() {
  Instance = this;
  gameObject()->SetActive(false);
}

void HudWait::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void HudWait::ShowWaiting() {
  HudWait* self = Instance.get();
  if (!self) return;
  self->gameObject()->SetActive(true);
  int seen = ++_waitedNum;
  CoroutineTaskExtension::Delay(self, kShowSeconds)
      ->Do([seen] {
        if (seen == _waitedNum) HideWaiting();
      })
      ->Execute();
}

void HudWait::HideWaiting() {
  if (Instance) Instance->gameObject()->SetActive(false);
}
