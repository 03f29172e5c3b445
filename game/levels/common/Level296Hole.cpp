/*
 * Raises things out of a hole and lowers them back, one move at a time. ShowObject takes a spare
 * or builds an object from its template and tweens it from the hide point to the show point;
 * HideObject sends it back, and HideDone parks or destroys it. Both share isGoOuting as a lock:
 * while it is set, further requests are dropped and their callbacks are not called. _showGameObj
 * lists the things that are out, and _out keeps the type of each for reuse.
 */
#include "game/levels/common/Level296Hole.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level296Hole)

void Level296Hole::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("rabbitTemplate", rabbitTemplate);
  v("snakeTemplate", snakeTemplate);
  v("esterEggTemplate", esterEggTemplate);
  v("bombTemplate", bombTemplate);
  v("manTemplate", manTemplate);
  v("isGoOuting", isGoOuting);
  v("_showPoint", _showPoint);
  v("_hidePoint", _hidePoint);
  v("_showGameObj", _showGameObj);
  v("_duration", _duration);
}

void Level296Hole::Awake() {
  if (GameObject* g = gameObject()->Find("ShowPoint")) _showPoint = g->rectTransform();
  if (GameObject* g = gameObject()->Find("HidePoint")) _hidePoint = g->rectTransform();
  // The hole passes itself along with a tap, so one listener can serve several holes.
  if (Button* b = gameObject()->GetComponent<Button>())
    b->onClick.AddListener(Callback<>([this] { onClick.Invoke(this); }));
}

int Level296Hole::showCount() const {
  return static_cast<int>(std::count_if(_showGameObj.begin(), _showGameObj.end(),
                                         [](const Ref<GameObject>& g) { return g.get() != nullptr; }));
}

const std::shared_ptr<Template>& Level296Hole::TemplateOf(GOType type) const {
  switch (type) {
    case GOType::rabbit: return rabbitTemplate;
    case GOType::snake: return snakeTemplate;
    case GOType::esterEgg: return esterEggTemplate;
    case GOType::bomb: return bombTemplate;
    case GOType::man: return manTemplate;
  }
  // A type without a case falls back to the rabbit.
  return rabbitTemplate;
}

void Level296Hole::ShowObject(GOType type, float duration, Done onCompletion) {
  const std::shared_ptr<Template>& templ = TemplateOf(type);
  if (isGoOuting || !templ || !_showPoint || !_hidePoint) return;
  // A negative duration stands for the hole's own _duration.
  if (duration < 0) duration = _duration;
  isGoOuting = true;
  GameObject* thing = nullptr;
  // A spare of the same type is used before a new object is built; one whose object is gone is
  // passed over.
  for (auto it = _spare.begin(); it != _spare.end(); ++it)
    if (it->type == type && it->thing) {
      thing = it->thing.get();
      _spare.erase(it);
      break;
    }
  if (!thing) thing = Instantiate(templ, gameObject());
  thing->transform()->SetAsFirstSibling();  // behind the hole's own picture and its rim
  const float sx = transform()->localScale().x;
  // Cancels the hole's own scale, so a thing has the same size in holes of different scale: a hole
  // at 0.5 gives its child 2. A scale of 0 gives 1 instead of a division by zero.
  const float s = sx != 0 ? 1.0f / sx : 1.0f;
  thing->transform()->SetLocalScale({s, s, s});
  thing->transform()->SetLocalPosition(_hidePoint->localPosition());
  thing->SetActive(true);
  _showGameObj.emplace_back(thing);
  _out.push_back({type, thing});
  // One move at a time: its state waits in members, so the tween's callback holds only `this`.
  _moving = thing;
  _movingType = type;
  _movingDone = std::move(onCompletion);
  Tweens::LocalMoveY(thing->transform(), _showPoint->localPosition().y, duration).OnComplete([this] { ShowDone(); });
}

void Level296Hole::ShowDone() {
  isGoOuting = false;
  // The lock is released and the callback moved out before it is called, because it may start the
  // next move, which fills _movingDone again.
  Done done = std::move(_movingDone);
  _movingDone = nullptr;
  if (done && _moving.get()) done(_moving.get());
}

void Level296Hole::HideObject(GameObject* thing, float duration, Done onCompletion) {
  if (isGoOuting || !thing || !_hidePoint) return;
  auto it = std::find_if(_showGameObj.begin(), _showGameObj.end(),
                         [thing](const Ref<GameObject>& g) { return g.get() == thing; });
  // A thing that is not out of this hole is ignored, and its callback is not called.
  if (it == _showGameObj.end()) return;
  if (duration < 0) duration = _duration;
  isGoOuting = true;
  _moving = thing;
  _movingDone = std::move(onCompletion);
  Tweens::LocalMoveY(thing->transform(), _hidePoint->localPosition().y, duration).OnComplete([this] { HideDone(); });
}

void Level296Hole::HideDone() {
  isGoOuting = false;
  Done done = std::move(_movingDone);
  _movingDone = nullptr;
  GameObject* g = _moving.get();
  // The thing vanished during the move, so there is nothing to report or park.
  if (!g) return;
  // Runs before the thing leaves the lists, so showCount still includes it during the callback.
  if (done) done(g);
  std::erase_if(_showGameObj, [g](const Ref<GameObject>& r) { return r.get() == g; });
  auto out = std::find_if(_out.begin(), _out.end(), [g](const Spare& s) { return s.thing.get() == g; });
  // Without an entry in _out the type is unknown, so the thing cannot be parked as a spare.
  if (out == _out.end()) {
    GameObject::Destroy(g);
    return;
  }
  // Copied first, because the erase invalidates the iterator.
  Spare back = *out;
  _out.erase(out);
  if (reuseThings) {
    g->SetActive(false);
    _spare.push_back(back);
    return;
  }
  GameObject::Destroy(g);
}

void Level296Hole::Clear() {
  for (const Ref<GameObject>& g : _showGameObj)
    if (GameObject* o = g.get()) {
      // The tween is stopped before its object goes, so no move carries on with a destroyed thing.
      Tweens::Kill(o->transform());
      GameObject::Destroy(o);
    }
  _showGameObj.clear();
  // The spares are kept, so parked things can still be used after a clear.
  _out.clear();
  _moving = nullptr;
  _movingDone = nullptr;
  // A move cut short here does not reach ShowDone or HideDone, so the lock must be released by
  // hand; otherwise the hole would refuse every later request.
  isGoOuting = false;
}
