/*
 * Plays the cover effect around a scene switch and moves the start screen on. Enter and Exit each
 * build a tween sequence whose completion reaches the caller through the enter or exit callback.
 * The blind effect keeps one shared instance, which builds its canvas and slats on first use
 * through instance().
 */
#include "game/framework/scene/Transition.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "game/framework/scene/SceneHelper.h"

ZN_REGISTER(TransitionBase)
ZN_REGISTER(BlindTransition)
ZN_REGISTER(Splash)

void TransitionBase::OnDestroy() {
  // The sequence's completion lambda holds a raw this, so the tween is killed before the component
  // goes.
  tweener.Kill();
  onEnterCallback = nullptr;
  onExitCallback = nullptr;
}

void TransitionBase::OnEnterComplete() {
  if (onEnterCallback) onEnterCallback(this);
}

void TransitionBase::OnExitComplete() {
  if (onExitCallback) onExitCallback(this);
}

void TransitionBase::Dispose() { zn::GameObject::Destroy(gameObject()); }

BlindTransition* BlindTransition::instance() {
  if (!_instance) {
    if (auto* found = zn::World::Get().FindObjectOfType<BlindTransition>(true)) {
      _instance = found;
    } else {
      zn::GameObject* go = zn::GameObject::Create("BlindTransition");
      _instance = go->AddComponent<BlindTransition>();
    }
  }
  // Called on every access because Awake only records the instance; _initialised makes the later
  // calls return at once.
  _instance->OnSingletonInit();
  return _instance.get();
}

void BlindTransition::Fields(zn::FieldVisitor& v) {
  v("cellSize", cellSize);
  v("rotation", rotation);
}

void BlindTransition::Awake() {
  if (!_instance) _instance = this;
}

void BlindTransition::OnDestroy() {
  TransitionBase::OnDestroy();
  // A second component being destroyed must not clear the reference to the one in use.
  if (_instance.get() == this) _instance.reset();
}

void BlindTransition::OnSingletonInit() {
  if (_initialised) return;
  _initialised = true;
  zn::GameObject* go = gameObject();
  if (!go->parent()) go->DontDestroyOnLoad();
  // A full-screen overlay above every other canvas.
  auto* canvas = go->GetComponent<zn::Canvas>();
  if (!canvas) canvas = go->AddComponent<zn::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 30000;
  zn::Vec2 size = zn::Camera::main()->layoutSize();
  zn::GameObject* c = zn::GameObject::Create("Container", go);
  container = c->rectTransform();
  container->sizeDelta = size;
  // Slats as long as the diagonal, in a row at least that wide, cover the screen at any tilt. A
  // 1080 x 1920 layout has a diagonal of about 2203, so 120-wide cells give ceil(18.36) = 19
  // slats. cellSize must be above zero.
  float diagonal = std::sqrt(size.x * size.x + size.y * size.y);
  int n = int(std::ceil(diagonal / cellSize));
  cellList.clear();
  for (int i = 0; i < n; ++i) {
    zn::GameObject* cell = zn::GameObject::Create("Cell" + std::to_string(i), c);
    zn::RectTransform* r = cell->rectTransform();
    r->sizeDelta = {cellSize, diagonal};
    // Centres the row on the container: with 19 cells of 120, the first sits at 60 - 1140 = -1080
    // and the last at 1080.
    r->SetAnchoredPosition({(float(i) + 0.5f) * cellSize - cellSize * float(n) / 2, 0});
    auto* img = cell->AddComponent<zn::Image>();
    img->SetColor(zn::Color::Black());
    cellList.emplace_back(img);
  }
  container->SetLocalEulerAngles({0, 0, rotation});
  go->SetActive(false);
}

// Slats start edge-on at 90 degrees, where they show nothing, and turn flat one after another.
// Starts are 0.02 seconds apart, so with 19 slats the last begins at 0.36 and ends at 0.86.
void BlindTransition::Enter() {
  tweener.Kill();
  gameObject()->SetActive(true);
  zn::Sequence seq = zn::Tweens::NewSequence();
  for (size_t i = 0; i < cellList.size(); ++i) {
    zn::Transform* t = cellList[i]->transform();
    t->SetLocalEulerAngles({0, 90, 0});
    seq.Insert(float(i) * 0.02f, zn::Tweens::LocalRotate(t, {0, 0, 0}, 0.5f));
  }
  tweener = seq.OnComplete([this] { OnEnterComplete(); });
}

// Runs from the last slat to the first, the reverse of Enter, turning each edge-on again.
void BlindTransition::Exit() {
  tweener.Kill();
  zn::Sequence seq = zn::Tweens::NewSequence();
  for (size_t k = 0; k < cellList.size(); ++k) {
    zn::Transform* t = cellList[cellList.size() - 1 - k]->transform();
    t->SetLocalEulerAngles({0, 0, 0});
    seq.Insert(float(k) * 0.02f, zn::Tweens::LocalRotate(t, {0, 90, 0}, 0.5f));
  }
  tweener = seq.OnComplete([this] { OnExitComplete(); });
}

// The exit callback runs while the object is still active; it is hidden only afterwards.
void BlindTransition::OnExitComplete() {
  TransitionBase::OnExitComplete();
  gameObject()->SetActive(false);
}

void Splash::Fields(zn::FieldVisitor& v) {
  v("targetScene", targetScene);
  v("time", time);
}

void Splash::Methods(zn::MethodRegistrar<Splash>& r) { r.Add("Switch", &Splash::Switch); }

void Splash::Start() { After([this] { Switch(); }, time); }

// The empty routine selects the overload that goes straight to Begin, and a minimum time of 0 adds
// no hold.
void Splash::Switch() { SceneHelper::instance()->LoadScene(targetScene, 0, nullptr, nullptr, zn::Routine()); }
