// Tweens: animate a property of an engine object (or any value) over time.
//   Tweens::LocalMoveX(t, 0, 0.25f).SetEase(Ease::OutQuart).OnComplete([this] { Shown(); });
//   Tween shake = Tweens::ShakeScale(t, 0.5f, {0.3f, 0.3f, 0}, 10, 90).SetLoops(-1, LoopType::Yoyo);
//   shake.Kill();  // handles are cheap copies; every operation on an ended tween does nothing
// One manager steps every tween after the per-frame entries and routines (scaled game time unless
// SetUpdate(true)). A tween reads its start value on its first update after its delay, keeps running
// on inactive objects and dies silently when its target is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace zn {

class Object;
class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;

namespace detail {
struct TweenData;
}

// Restart: every loop plays start -> end. Yoyo: odd loops play the eased curve backwards.
// Incremental: every loop continues from where the last one ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// Euler rotation targets. Shortest: each axis turns by its shortest signed difference (a half turn
// always goes the positive way). Beyond360: the Euler values are interpolated literally, so 360
// makes a full turn. LocalAxisAdd: the value is added about the object's own axes.
enum class RotateMode : uint8_t { Shortest, Beyond360, LocalAxisAdd };

enum class PathType : uint8_t { Linear, CatmullRom };

// Up to four floats: the common currency of every tween kind.
struct TweenValue {
  float v[4] = {0, 0, 0, 0};
  TweenValue() = default;
  TweenValue(float x) : v{x, 0, 0, 0} {}
  TweenValue(Vec2 p) : v{p.x, p.y, 0, 0} {}
  TweenValue(Vec3 p) : v{p.x, p.y, p.z, 0} {}
  TweenValue(Color c) : v{c.r, c.g, c.b, c.a} {}
  Vec3 vec3() const { return {v[0], v[1], v[2]}; }
  Vec2 vec2() const { return {v[0], v[1]}; }
  Color color() const { return {v[0], v[1], v[2], v[3]}; }
};

// A handle to a running tween or sequence. Copyable; safe to keep after the tween ended.
class Tween {
 public:
  Tween() = default;

  // Options (call them in the statement that creates the tween).
  Tween SetEase(Ease e);
  // loops: play count (-1 = forever); 1 plays once whatever the type.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween SetDelay(float seconds);
  // The end is relative to the start value.
  Tween SetRelative(bool relative = true);
  // Plays from the end value (or `from`) to the current value; the target jumps to the start now.
  // Call SetRelative first when both are wanted.
  Tween From();
  Tween From(TweenValue from);
  // A single-axis tween (x, y, alpha) takes it for its axis; others for every component.
  Tween From(float from);
  // true: runs on unscaled time (ignores Time::timeScale).
  Tween SetUpdate(bool unscaledTime);
  // false keeps a finished tween alive (paused at its end) so it can be restarted.
  Tween SetAutoKill(bool autoKill);

  // Callbacks run on the main thread inside the tween pass; they may create and kill tweens freely.
  // Captures up to two pointers fit the small-buffer of std::function and allocate nothing.
  Tween OnStart(std::function<void()> f);
  Tween OnUpdate(std::function<void()> f);
  Tween OnStepComplete(std::function<void()> f);  // end of every loop
  Tween OnComplete(std::function<void()> f);
  Tween OnKill(std::function<void()> f);

  // Control.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  // Back to the start (with its delay again) and playing; start values are kept.
  void Restart();
  // Jumps to a time (seconds from the start, delay excluded).
  void Goto(float seconds, bool andPlay = false);

  // State.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration() const;       // one loop
  float Elapsed() const;        // delay excluded (an endless loop folds its clock back)
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return data_ == o.data_ && gen_ == o.gen_; }

 protected:
  friend struct detail::TweenData;
  friend class Tweens;
  friend class Sequence;
  Tween(detail::TweenData* d, uint32_t gen) : data_(d), gen_(gen) {}
  detail::TweenData* Live() const;
  detail::TweenData* data_ = nullptr;
  uint32_t gen_ = 0;
};

// A timeline of tweens and callbacks. Tweens added to a sequence are played by it (not on their own);
// add them right after creating them. Sequences default to linear easing.
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence Append(Tween t);
  // At the same time as the last appended or inserted item.
  Sequence Join(Tween t);
  Sequence Insert(float at, Tween t);
  Sequence AppendInterval(float seconds);
  Sequence PrependInterval(float seconds);
  Sequence AppendCallback(std::function<void()> f);
  Sequence InsertCallback(float at, std::function<void()> f);

 private:
  friend class Tweens;
  Sequence(detail::TweenData* d, uint32_t gen) : Tween(d, gen) {}
};

class Tweens {
 public:
  // Transform positions (local / world), whole or one axis.
  static Tween LocalMove(Transform* t, Vec3 to, float duration);
  static Tween LocalMoveX(Transform* t, float to, float duration);
  static Tween LocalMoveY(Transform* t, float to, float duration);
  static Tween LocalMoveZ(Transform* t, float to, float duration);
  static Tween Move(Transform* t, Vec3 to, float duration);
  static Tween MoveX(Transform* t, float to, float duration);
  static Tween MoveY(Transform* t, float to, float duration);
  // Rectangle transforms: anchored position and size delta.
  static Tween AnchorPos(RectTransform* t, Vec2 to, float duration);
  static Tween AnchorPosX(RectTransform* t, float to, float duration);
  static Tween AnchorPosY(RectTransform* t, float to, float duration);
  static Tween Size(RectTransform* t, Vec2 to, float duration);
  // Rotations to Euler angles (degrees), local or world, and to a quaternion (shortest arc).
  static Tween LocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotateQuaternion(Transform* t, Quat to, float duration);
  // Local scale.
  static Tween Scale(Transform* t, Vec3 to, float duration);
  static Tween Scale(Transform* t, float to, float duration);
  static Tween ScaleX(Transform* t, float to, float duration);
  static Tween ScaleY(Transform* t, float to, float duration);
  // Colour and alpha of images and labels; alpha of a canvas group (a whole subtree).
  static Tween Color(Graphic* g, zn::Color to, float duration);
  static Tween Fade(Graphic* g, float alpha, float duration);
  static Tween Fade(CanvasGroup* g, float alpha, float duration);

  // Shakes (local position / Euler rotation / scale): vibrato = shakes per second, randomness =
  // spread in degrees (0-180) between successive directions, fadeOut shrinks the strength to 0.
  // Every shake ends exactly on the value it started from. A float strength shakes x and y
  // (position, scale) or z only (rotation): the game is flat.
  static Tween ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true);
  static Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true);
  static Tween ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
  static Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
  // Punches: an oscillation about the start towards `punch`, vibrato swings, decaying to the start.
  // elasticity (0-1) scales the swings beyond the start.
  static Tween PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // Paths from the current position through the points at constant speed. resolution: samples per
  // segment of a smooth path.
  static Tween LocalPath(Transform* t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                         int resolution = 10);
  static Tween Path(Transform* t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                    int resolution = 10);

  // Value tweens through a getter and a setter (small lambdas allocate nothing). `owner`, when
  // given, makes the tween die with that object and answer to Kill(owner).
  template <class T, class G, class S>
  static Tween To(G getter, S setter, T to, float duration, Object* owner = nullptr);

  static Sequence NewSequence();

  // Kills every tween whose target is `target` or, for a scene object, one of its components.
  // Returns how many. Tweens inside sequences are left to their sequence.
  static int Kill(Object* target, bool complete = false);
  static int Pause(Object* target);
  static int Play(Object* target);
  static void KillAll(bool complete = false);
  static int CountOf(Object* target);
  static int ActiveCount();

  // Hooks the manager into the frame loop (idempotent; creating a tween does it too).
  static void Install();
  // Steps every tween by dt (scaled and unscaled alike): for tests and tools.
  static void Step(float dt);
  static void Step(float dt, float unscaledDt);

 private:
  static Tween MakeValue(uint8_t dims, std::function<void(TweenValue&)> get, std::function<void(const TweenValue&)> set,
                         TweenValue to, float duration, Object* owner);
};

namespace detail {
template <class T>
void Unpack(const TweenValue& v, T& out) {
  if constexpr (std::is_same_v<T, float>) out = v.v[0];
  else if constexpr (std::is_same_v<T, Vec2>) out = v.vec2();
  else if constexpr (std::is_same_v<T, Vec3>) out = v.vec3();
  else out = v.color();
}
template <class T>
constexpr uint8_t DimsOf() {
  if constexpr (std::is_same_v<T, float>) return 1;
  else if constexpr (std::is_same_v<T, Vec2>) return 2;
  else if constexpr (std::is_same_v<T, Vec3>) return 3;
  else return 4;
}
}  // namespace detail

template <class T, class G, class S>
Tween Tweens::To(G getter, S setter, T to, float duration, Object* owner) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, zn::Color>,
                "value tweens animate float, Vec2, Vec3 or Color");
  return MakeValue(
      detail::DimsOf<T>(), [getter](TweenValue& out) { out = TweenValue(static_cast<T>(getter())); },
      [setter](const TweenValue& v) {
        T x;
        detail::Unpack(v, x);
        setter(x);
      },
      TweenValue(to), duration, owner);
}

}  // namespace zn

ZN_ENUM_NAMES(zn::LoopType, "Restart, Yoyo, Incremental")
ZN_ENUM_NAMES(zn::RotateMode, "Shortest, Beyond360, LocalAxisAdd")
ZN_ENUM_NAMES(zn::PathType, "Linear, CatmullRom")
