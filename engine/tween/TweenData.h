// Private to engine/tween: the pooled record behind every Tween handle.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace zn::detail {

enum class TweenKind : uint8_t { Property, Value, Rotate, RotateQuat, Shake, Punch, Path, Sequence };
// What a shake, punch or path drives.
enum class Channel : uint8_t { LocalPosition, Position, LocalRotation, Rotation, LocalScale };

struct SequenceItem {
  TweenData* tween = nullptr;  // null for a callback
  float at = 0;
  std::function<void()> callback;
};

struct TweenData {
  enum class State : uint8_t { Free, Active, Dead };
  uint32_t generation = 1;
  State state = State::Free;
  TweenKind kind = TweenKind::Property;
  Channel channel = Channel::LocalPosition;
  RotateMode rotateMode = RotateMode::Shortest;
  PathType pathType = PathType::Linear;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  uint8_t dims = 3;
  uint8_t mask = 0xF;  // components of the value the tween writes
  bool hasTarget = false, relative = false, fromApplied = false, unscaled = false, paused = false;
  bool started = false, completed = false, autoKill = true;

  Ref<Object> target;
  ObjectHandle targetOwner;  // the scene object of a component target
  // Property access for the Property kind.
  TweenValue (*get)(Object*) = nullptr;
  void (*set)(Object*, const TweenValue&) = nullptr;
  // Value kind.
  std::function<void(TweenValue&)> valueGet;
  std::function<void(const TweenValue&)> valueSet;

  float duration = 0, delay = 0, delayLeft = 0, position = 0;
  int loops = 1, leg = 0, loopsDone = 0;
  TweenValue start, end, change;
  Quat q0;

  // Shake / punch / path.
  Vec3 strength;
  int vibrato = 10;
  float randomness = 90, elasticity = 1;
  bool fadeOut = true;
  int resolution = 10;
  std::vector<Vec3> points;     // shake offsets, path control points
  std::vector<float> lengths;   // path: cumulative arc length per sample

  // Sequence.
  TweenData* parent = nullptr;
  std::vector<SequenceItem> items;
  float lastItemAt = 0;
  float seqPrev = -1;  // sequence-local time of the last apply, -1 before the leg began

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  Tween Handle() { return Tween(this, generation); }
  bool Alive(uint32_t gen) const { return state == State::Active && generation == gen; }
  // Full length inside a sequence: delay plus every loop (an endless one counts once).
  float FullLength() const { return delay + duration * float(loops < 0 ? 1 : loops); }
};

// Manager entry points shared by the kind files.
TweenData* NewTween(TweenKind kind, Object* target, float duration);
// Reads the start (unless From already did) and computes the change.
void Capture(TweenData& t);
// Writes the value at eased fraction f of the current leg.
void Apply(TweenData& t, float f);
// Drives a sequence's items to fraction f of its length.
void SequenceApply(TweenData& t, float f);
// A tween of a property read and written through plain functions; mask picks the components written.
Tween MakePropertyTween(Object* target, TweenValue (*get)(Object*), void (*set)(Object*, const TweenValue&),
                        TweenValue to, uint8_t dims, uint8_t mask, float duration);

}  // namespace zn::detail
