// The tween pool, the per-frame pass, loops, sequences and the handle operations.
#include <algorithm>
#include <bit>
#include <climits>
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenData.h"

namespace zn {
namespace detail {
namespace {

// Owns the pooled tween records and moves them through time. A pass walks the active list and
// gives elapsed time to Advance, which uses up the delay, then to GotoPos, which finds the loop
// and fraction, applies the value and fires callbacks. A sequence applies itself by driving its
// children through the same GotoPos. Killing marks and queues a record; Sweep returns it to the
// free list once no pass is running. A callback may kill its own tween, so the generation is
// compared afterwards before the record is used again.
constexpr size_t kChunk = 64;
// Bounds the step-complete callbacks one huge frame can fire on a short endless loop.
constexpr int kMaxStepCallbacks = 64;

// Chunks are neither moved nor freed, so the pointer in an old handle still leads to a record, and
// the generation alone tells whether it is the same tween.
struct Manager {
  std::vector<std::unique_ptr<TweenData[]>> chunks;
  std::vector<TweenData*> free;
  std::vector<TweenData*> active;  // created in order; nested tweens are dropped at the next sweep
  std::vector<TweenData*> dead;    // killed: released after the pass, never under a running callback
  // A depth rather than a flag: a callback may call Tweens::Step, and only the outermost pass may
  // sweep.
  int stepping = 0;
  bool installed = false;
};

Manager& M() {
  static auto* m = new Manager();
  return *m;
}

void Grow() {
  auto& m = M();
  m.chunks.push_back(std::make_unique<TweenData[]>(kChunk));
  TweenData* c = m.chunks.back().get();
  // Pushed backwards so that the first record of the chunk is handed out first.
  for (size_t i = kChunk; i-- > 0;) m.free.push_back(&c[i]);
  // The lists hold at most every record: sized now, they never grow while tweens come and go.
  m.active.reserve(m.chunks.size() * kChunk);
  m.dead.reserve(m.chunks.size() * kChunk);
}

// Back to a blank record, keeping the vectors' storage for the next user.
void Release(TweenData* t) {
  // The generation must outlive the reset. If it went back to 1, an old handle could match the
  // record's next tween.
  uint32_t gen = t->generation;
  auto points = std::move(t->points);
  auto lengths = std::move(t->lengths);
  auto items = std::move(t->items);
  points.clear();
  lengths.clear();
  items.clear();
  *t = TweenData();
  t->generation = gen;
  t->points = std::move(points);
  t->lengths = std::move(lengths);
  t->items = std::move(items);
}

void KillData(TweenData* t, bool fireKill) {
  // A second kill does nothing, so a record enters the dead list once and cannot end up in the
  // free list twice.
  if (t->state != TweenData::State::Active) return;
  t->state = TweenData::State::Dead;
  // Handles go stale here, before onKill runs, so inside that callback the tween already counts as
  // inactive.
  t->generation++;
  M().dead.push_back(t);
  // Nested tweens die with their sequence, without their own onKill.
  for (auto& it : t->items)
    if (it.tween) KillData(it.tween, false);
  if (fireKill && t->onKill) t->onKill();
}

void Sweep() {
  auto& m = M();
  // StepAll is walking the active list by index at this point; its last act is to sweep.
  if (m.stepping > 0) return;
  // Dead records leave this list before they become free. One left behind could be reused and then
  // stepped twice per pass. Nested tweens leave too, since their sequence drives them.
  std::erase_if(m.active, [](TweenData* t) { return t->state != TweenData::State::Active || t->parent; });
  for (TweenData* t : m.dead) {
    Release(t);
    m.free.push_back(t);
  }
  m.dead.clear();
}

// Empties the pool without running callbacks. Records in use get a new generation, so handles from
// before the reset go stale.
void ClearAll() {
  auto& m = M();
  m.active.clear();
  m.dead.clear();
  m.free.clear();
  for (auto& chunk : m.chunks)
    for (size_t i = kChunk; i-- > 0;) {
      TweenData* t = &chunk[i];
      if (t->state != TweenData::State::Free) {
        t->generation++;
        Release(t);
      }
      m.free.push_back(t);
    }
}

void GotoPos(TweenData& t, float pos, bool fire);

// Drives a sequence's items to sequence-local time s. Forward passes visit items in order and fire
// callbacks they cross; backward passes (rewinds, yoyo legs) visit them in reverse, so the earliest
// item writes last and its start value wins.
void SeqApplyLocal(TweenData& t, float s) {
  uint32_t gen = t.generation;
  // seqPrev starts at -1, so the first pass counts as forward even at time 0.
  bool forward = s >= t.seqPrev;
  float prev = t.seqPrev;
  t.seqPrev = s;
  size_t n = t.items.size();
  for (size_t k = 0; k < n; ++k) {
    SequenceItem& it = t.items[forward ? k : n - 1 - k];
    if (!it.tween) {
      // The open lower bound fires a callback once per crossing: for one at 0.5, the pass from 0.4
      // to 0.5 fires it and the next does not. With prev at -1, a callback at 0 fires as well.
      if (forward && it.at > prev && it.at <= s && it.callback) {
        auto cb = it.callback;  // the sequence may be killed inside it
        cb();
        if (!t.Alive(gen)) return;
      }
      continue;
    }
    TweenData& c = *it.tween;
    // A pass that jumps beyond the item still lands it on its end. An item at 1 with delay 0.5 and
    // duration 2 has, at s = 2, e = 1 and inner = 0.5.
    float e = std::clamp(s - it.at, 0.0f, c.FullLength());
    float inner = e - c.delay;
    // Forward passes leave items alone until they are reached (an item started in an earlier loop
    // must not write its start over the items before it); backward passes only rewind started ones.
    if (forward ? s < it.at + c.delay : !c.started) continue;
    float total = c.duration * float(c.loops < 0 ? 1 : c.loops);
    // A finished item is not written again, which would overwrite what later items did to the same
    // property.
    if (forward && c.completed && inner >= total) continue;
    if (!forward && inner <= 0 && c.position == 0) continue;
    // Passing forward as the fire flag keeps a child's start, update, step and complete callbacks
    // quiet while it is rewound.
    GotoPos(c, std::max(inner, 0.0f), forward);
    if (!t.Alive(gen)) return;
  }
}

// Moves a tween to pos, counted over all loops and without the delay, and applies the value there.
// With fire set, callbacks run in the order start, update, step, complete. Without it, a tween
// that reaches its end is still marked complete and auto-killed, onKill included.
void GotoPos(TweenData& t, float pos, bool fire) {
  uint32_t gen = t.generation;
  if (!t.started) {
    t.started = true;
    // The start is read at the first move, after the delay, so it reflects whatever happened to
    // the target in the meantime.
    Capture(t);
    if (t.onStart && fire) {
      t.onStart();
      if (!t.Alive(gen)) return;
    }
  }
  const float d = t.duration;
  // Inside a sequence an endless tween plays one loop, matching FullLength.
  bool infinite = t.loops < 0 && d > 0 && !t.parent;
  int loops = infinite ? INT_MAX : std::max(1, t.loops);
  if (d <= 0) loops = 1;
  float total = infinite ? std::numeric_limits<float>::infinity() : d * float(loops);
  pos = std::clamp(pos, 0.0f, total);
  if (total - pos < 1e-5f) pos = total;  // 15 frames of 1/60 s finish a 0.25 s tween despite rounding
  // The cap keeps the conversion to int within range for very large positions.
  auto legOf = [&](float p) { return d > 0 ? int(std::min(p / d, float(INT_MAX / 2))) : (p >= total ? 1 : 0); };
  int oldLeg = legOf(t.position), newLeg = legOf(pos);
  float oldPos = t.position;
  t.position = pos;
  bool done = !infinite && pos >= total;
  // At the very end newLeg is one too high: three loops of 2 s at position 6 give 3. Using leg 2
  // at its full length shows the end of the last loop, not the start of a fourth.
  int leg = done ? loops - 1 : newLeg;
  float local = done ? d : pos - float(leg) * d;
  float f = d > 0 ? local / d : 1.0f;
  // Odd legs run back, mirrored before easing, so they retrace the same curve: a quarter into leg
  // 1 gives 0.75.
  if (t.loopType == LoopType::Yoyo && (leg & 1)) f = 1 - f;

  if (t.kind == TweenKind::Sequence && fire && newLeg != oldLeg && pos > oldPos) {
    // Finish the leg that ended, then rewind for a restart loop.
    bool oldBackward = t.loopType == LoopType::Yoyo && (oldLeg & 1);
    // A step from 1.9 to 2.1 in a 2 s sequence first plays to 2, so items and callbacks in the
    // last 0.1 s are not lost; the Apply below then goes on to 0.1.
    SeqApplyLocal(t, oldBackward ? 0.0f : d);
    if (!t.Alive(gen)) return;
    if (t.loopType != LoopType::Yoyo && !done) {
      SeqApplyLocal(t, 0);
      // Makes callbacks at time 0 fire again in the new loop.
      t.seqPrev = -1;
    }
  }
  t.leg = t.loopType == LoopType::Incremental ? leg : 0;
  Apply(t, EvaluateEase(t.ease, f));
  if (!t.Alive(gen)) return;
  // A kept tween that is moved back from its end may complete again.
  if (!done) t.completed = false;
  // Only forward moves count, and the final loop is included: three loops of 2 s going from 5.9 to
  // 6 give 3 - 2 = 1.
  int crossed = pos > oldPos ? std::min(newLeg, loops) - oldLeg : 0;
  t.loopsDone += crossed;
  // Endless restart/yoyo loops fold their clock back (keeping the leg parity) so float precision
  // holds over hours of play.
  if (infinite && t.loopType != LoopType::Incremental && newLeg >= 2) t.position -= float(newLeg & ~1) * d;
  if (fire) {
    if (t.onUpdate) {
      t.onUpdate();
      if (!t.Alive(gen)) return;
    }
    if (t.onStepComplete)
      for (int k = 0; k < std::min(crossed, kMaxStepCallbacks); ++k) {
        t.onStepComplete();
        if (!t.Alive(gen)) return;
      }
  }
  if (done && !t.completed) {
    // Set before the callback, so that Complete() or Kill(true) called from inside it does not run
    // it a second time.
    t.completed = true;
    if (fire && t.onComplete) {
      t.onComplete();
      if (!t.Alive(gen)) return;
    }
    // Nested tweens stay alive, because their sequence may rewind and play them again.
    if (t.autoKill && !t.parent) KillData(&t, true);
  }
}

void Advance(TweenData& t, float dt) {
  if (t.delayLeft > 0) {
    t.delayLeft -= dt;
    if (t.delayLeft > 0) return;
    // The part of the step beyond the delay is not lost: 0.01 s left and a step of 0.016 s move
    // the tween by 0.006 s.
    dt = -t.delayLeft;
    t.delayLeft = 0;
  }
  GotoPos(t, t.position + dt, true);
}

void CompleteData(TweenData& t) {
  uint32_t gen = t.generation;
  t.delayLeft = 0;
  if (t.loops >= 0 || t.duration <= 0) {
    // GotoPos clamps this to the total length, so the tween lands on the end of its last loop.
    GotoPos(t, std::numeric_limits<float>::max(), true);
    return;
  }
  // An endless tween completes at the end of a forward leg.
  if (!t.started) {
    // Start values must be captured before the end can be applied; this also fires onStart.
    GotoPos(t, 0, true);
    if (!t.Alive(gen)) return;
  }
  // An incremental tween therefore completes at the end of its first leg, not at the one it had
  // reached.
  t.leg = 0;
  if (t.kind == TweenKind::Sequence) SeqApplyLocal(t, t.duration);
  else Apply(t, 1);
  if (!t.Alive(gen)) return;
  t.completed = true;
  if (t.onComplete) {
    t.onComplete();
    if (!t.Alive(gen)) return;
  }
  if (t.autoKill) KillData(&t, true);
}

void StepAll(float dt, float unscaledDt) {
  auto& m = M();
  m.stepping++;
  size_t n = m.active.size();  // tweens made during the pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    TweenData* t = m.active[i];
    // Completed tweens kept by SetAutoKill(false) wait here until Restart or Goto moves them.
    if (t->state != TweenData::State::Active || t->parent || t->paused || t->completed) continue;
    if (t->hasTarget && !t->target) {
      KillData(t, false);  // its target is gone: die silently
      continue;
    }
    Advance(*t, t->unscaled ? unscaledDt : dt);
  }
  // Must come before Sweep, which does nothing while the count is above zero.
  m.stepping--;
  Sweep();
}

// A tween on a component is also found through its game object. Nested tweens never match, so a
// sequence cannot lose single children this way.
bool Matches(const TweenData* t, const Object* target) {
  if (t->state != TweenData::State::Active || t->parent || !t->hasTarget) return false;
  return t->target.get() == target || t->targetOwner == target->handle();
}

}  // namespace

void SequenceApply(TweenData& t, float f) { SeqApplyLocal(t, f * t.duration); }

// Returns an active record with default settings that does not move until a pass reaches it, which
// leaves the caller time to fill it in and chain options.
TweenData* NewTween(TweenKind kind, Object* target, float duration) {
  Tweens::Install();
  auto& m = M();
  if (m.free.empty()) Grow();
  TweenData* t = m.free.back();
  m.free.pop_back();
  t->state = TweenData::State::Active;
  t->kind = kind;
  t->duration = std::max(0.0f, duration);
  if (target) {
    t->hasTarget = true;
    t->target = Ref<Object>(target);
    // Remembers the owning object now, for Matches to compare later.
    if (auto* c = dynamic_cast<Component*>(target); c && c->gameObject()) t->targetOwner = c->gameObject()->handle();
  }
  m.active.push_back(t);
  return t;
}

}  // namespace detail

using detail::TweenData;
using detail::TweenKind;

// ---- handle ---------------------------------------------------------------------------------

TweenData* Tween::Live() const { return data_ && data_->Alive(gen_) ? data_ : nullptr; }

Tween Tween::SetEase(Ease e) {
  if (auto* t = Live()) t->ease = e;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
  if (auto* t = Live()) {
    // Zero becomes one loop, and negative counts are stored as -1 for endless.
    t->loops = loops < 0 ? -1 : std::max(1, loops);
    t->loopType = type;
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  // Ignored once the tween has started, when the delay has already been used up.
  if (auto* t = Live(); t && !t->started) t->delay = t->delayLeft = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetRelative(bool relative) {
  if (auto* t = Live(); t && !t->started && !t->fromApplied) t->relative = relative;
  return *this;
}

// Swaps the direction: a move to 5 jumps to 5 and travels back to where the target was.
Tween Tween::From() {
  if (auto* t = Live(); t && !t->started && !t->fromApplied) {
    TweenValue v = t->end;
    return From(v);
  }
  return *this;
}

Tween Tween::From(float from) {
  auto* t = Live();
  if (!t) return *this;
  // A single-axis tween takes the number for its axis; the others for every component.
  TweenValue v;
  uint8_t mask = t->mask & uint8_t((1u << t->dims) - 1);
  // A mask of 0x8 has its one bit at index 3, so the number given to a colour fade lands in the
  // alpha slot.
  if (std::popcount(mask) == 1) v.v[std::countr_zero(mask)] = from;
  else for (int i = 0; i < t->dims; ++i) v.v[i] = from;
  return From(v);
}

Tween Tween::From(TweenValue from) {
  auto* t = Live();
  // A second From() would swap the ends back again.
  if (!t || t->started || t->fromApplied) return *this;
  if (t->kind == TweenKind::Shake || t->kind == TweenKind::Punch || t->kind == TweenKind::Path ||
      t->kind == TweenKind::Sequence) {
    Debug::LogWarning("tween: From() is not available for shakes, punches, paths and sequences");
    return *this;
  }
  // The current value becomes the end; the tween starts (and the target jumps) at `from`.
  t->end = from;
  detail::Capture(*t);  // start = current, end = from (relative: current + from)
  // With a current value of 2 and from at 5, Capture gives start 2, end 5, change 3; after the
  // swap it is start 5, end 2, change -3.
  std::swap(t->start, t->end);
  for (int i = 0; i < 4; ++i) t->change.v[i] = -t->change.v[i];
  t->fromApplied = true;
  t->leg = 0;
  // The jump happens at once, even if a delay is still to run.
  detail::Apply(*t, 0);
  return *this;
}

Tween Tween::SetUpdate(bool unscaledTime) {
  if (auto* t = Live()) t->unscaled = unscaledTime;
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) {
  if (auto* t = Live()) t->autoKill = autoKill;
  return *this;
}

Tween Tween::OnStart(std::function<void()> f) {
  if (auto* t = Live()) t->onStart = std::move(f);
  return *this;
}
Tween Tween::OnUpdate(std::function<void()> f) {
  if (auto* t = Live()) t->onUpdate = std::move(f);
  return *this;
}
Tween Tween::OnStepComplete(std::function<void()> f) {
  if (auto* t = Live()) t->onStepComplete = std::move(f);
  return *this;
}
Tween Tween::OnComplete(std::function<void()> f) {
  if (auto* t = Live()) t->onComplete = std::move(f);
  return *this;
}
Tween Tween::OnKill(std::function<void()> f) {
  if (auto* t = Live()) t->onKill = std::move(f);
  return *this;
}

void Tween::Kill(bool complete) {
  auto* t = Live();
  // A nested tween belongs to its sequence and cannot be killed by its own handle.
  if (!t || t->parent) return;
  if (complete && !t->completed) {
    detail::CompleteData(*t);
    if (!Live()) return;  // the completion killed it (auto-kill or a callback)
  }
  // The record only joins the dead list here; the next Sweep releases it.
  detail::KillData(t, true);
}

void Tween::Complete() {
  auto* t = Live();
  if (!t || t->parent || t->completed) return;
  detail::CompleteData(*t);
}

void Tween::Pause() {
  if (auto* t = Live(); t && !t->parent) t->paused = true;
}

void Tween::Play() {
  if (auto* t = Live(); t && !t->parent) t->paused = false;
}

// started stays set, so onStart does not run again and the start value is not read anew.
void Tween::Restart() {
  auto* t = Live();
  if (!t || t->parent) return;
  t->position = 0;
  t->loopsDone = 0;
  t->delayLeft = t->delay;
  t->completed = false;
  t->paused = false;
  if (t->started) {
    t->leg = 0;
    if (t->kind == TweenKind::Sequence) {
      // This backward pass returns started items to their start values; resetting seqPrev then
      // makes the next pass count as a fresh forward one.
      detail::SeqApplyLocal(*t, 0);
      t->seqPrev = -1;
    } else {
      detail::Apply(*t, 0);
    }
  }
}

// The position counts from the end of the delay and spans all loops. The tween's own start,
// update, step and complete callbacks are skipped, and onStart will not follow later because the
// tween now counts as started.
void Tween::Goto(float seconds, bool andPlay) {
  auto* t = Live();
  if (!t || t->parent) return;
  t->delayLeft = 0;
  uint32_t gen = gen_;
  detail::GotoPos(*t, std::max(0.0f, seconds), false);
  // Reaching the end may have auto-killed the tween.
  if (t->Alive(gen)) t->paused = !andPlay;
}

bool Tween::IsActive() const { return Live() != nullptr; }
bool Tween::IsPlaying() const {
  auto* t = Live();
  return t && !t->paused && !t->completed;
}
bool Tween::IsComplete() const {
  auto* t = Live();
  return t && t->completed;
}
float Tween::Duration() const {
  auto* t = Live();
  return t ? t->duration : 0.0f;
}
// Endless restart and yoyo loops fold their position, so this stays below two legs instead of
// growing; CompletedLoops keeps the running count.
float Tween::Elapsed() const {
  auto* t = Live();
  return t ? t->position : 0.0f;
}
int Tween::CompletedLoops() const {
  auto* t = Live();
  return t ? t->loopsDone : 0;
}

// ---- sequences ------------------------------------------------------------------------------

Sequence Tweens::NewSequence() {
  TweenData* t = detail::NewTween(TweenKind::Sequence, nullptr, 0);
  // Linear keeps items at the times they were given; another ease would warp the whole timeline.
  t->ease = Ease::Linear;
  return Sequence(t, t->generation);
}

namespace {
// The sequence record when items may still be added to it.
TweenData* Editable(TweenData* s) {
  if (!s) return nullptr;
  if (s->started) {
    Debug::LogWarning("tween: a sequence cannot change once it has started");
    return nullptr;
  }
  return s;
}

void AddItem(TweenData* s, float at, TweenData* c) {
  if (!c) return;
  // A started tween has already captured its start, and one with a parent is driven by another
  // sequence.
  if (c == s || c->parent || c->started) {
    Debug::LogWarning("tween: only a fresh tween can join a sequence");
    return;
  }
  // From here StepAll skips the tween and the sequence moves it.
  c->parent = s;
  c->autoKill = false;
  c->paused = false;
  s->items.push_back({c, at, {}});
  s->lastItemAt = at;
  // The length is taken once, so a child's delay and loops must be set before it is added.
  // Inserting 2 s at 1 into a 2.5 s sequence gives 3 s.
  s->duration = std::max(s->duration, at + c->FullLength());
}
}  // namespace

Sequence Sequence::Append(Tween t) {
  // Starts at the current end, which includes intervals appended before.
  if (auto* s = Editable(Live())) AddItem(s, s->duration, t.Live());
  return *this;
}

Sequence Sequence::Join(Tween t) {
  // Starts together with the tween added last; callbacks and appended intervals do not move that
  // mark.
  if (auto* s = Editable(Live())) AddItem(s, s->lastItemAt, t.Live());
  return *this;
}

Sequence Sequence::Insert(float at, Tween t) {
  // Items keep the order they were added in, whatever their times, so on a forward pass the later
  // addition writes last.
  if (auto* s = Editable(Live())) AddItem(s, std::max(0.0f, at), t.Live());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  if (auto* s = Editable(Live())) s->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
  if (auto* s = Editable(Live())) {
    seconds = std::max(0.0f, seconds);
    // Callbacks shift along with the tweens, so the spacing between items is unchanged.
    for (auto& it : s->items) it.at += seconds;
    s->lastItemAt += seconds;
    s->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> f) {
  if (auto* s = Editable(Live())) s->items.push_back({nullptr, s->duration, std::move(f)});
  return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> f) {
  if (auto* s = Editable(Live())) {
    at = std::max(0.0f, at);
    s->items.push_back({nullptr, at, std::move(f)});
    s->duration = std::max(s->duration, at);
  }
  return *this;
}

// ---- manager --------------------------------------------------------------------------------

void Tweens::Install() {
  auto& m = detail::M();
  // A second hook would step the tweens twice per frame.
  if (m.installed) return;
  m.installed = true;
  World::Get().AddHook(FramePhase::AfterUpdate, [] { detail::StepAll(Time::deltaTime, Time::unscaledDeltaTime); });
  World::Get().resetting.Add([] { detail::ClearAll(); });
}

// Drives both clocks with the same step, so SetUpdate makes no difference here.
void Tweens::Step(float dt) { detail::StepAll(dt, dt); }
void Tweens::Step(float dt, float unscaledDt) { detail::StepAll(dt, unscaledDt); }

int Tweens::Kill(Object* target, bool complete) {
  if (!target) return 0;
  auto& m = detail::M();
  int count = 0;
  size_t n = m.active.size();
  // n leaves out tweens that callbacks create during the loop, and the second test covers a
  // callback that sweeps and shortens the list.
  for (size_t i = 0; i < n && i < m.active.size(); ++i) {
    TweenData* t = m.active[i];
    if (!detail::Matches(t, target)) continue;
    t->Handle().Kill(complete);
    ++count;
  }
  detail::Sweep();
  return count;
}

int Tweens::Pause(Object* target) {
  int count = 0;
  if (target)
    for (TweenData* t : detail::M().active)
      if (detail::Matches(t, target)) t->paused = true, ++count;
  return count;
}

int Tweens::Play(Object* target) {
  int count = 0;
  if (target)
    for (TweenData* t : detail::M().active)
      if (detail::Matches(t, target)) t->paused = false, ++count;
  return count;
}

void Tweens::KillAll(bool complete) {
  auto& m = detail::M();
  size_t n = m.active.size();
  for (size_t i = 0; i < n && i < m.active.size(); ++i) {
    TweenData* t = m.active[i];
    if (t->state == TweenData::State::Active && !t->parent) t->Handle().Kill(complete);
  }
  detail::Sweep();
}

int Tweens::CountOf(Object* target) {
  int count = 0;
  if (target)
    for (TweenData* t : detail::M().active)
      if (detail::Matches(t, target)) ++count;
  return count;
}

// Paused tweens and completed ones that were kept still count; a sequence counts as one, whatever
// it holds.
int Tweens::ActiveCount() {
  int count = 0;
  for (TweenData* t : detail::M().active)
    if (t->state == TweenData::State::Active && !t->parent) ++count;
  return count;
}

}  // namespace zn
