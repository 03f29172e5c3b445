// Every tween kind: how it reads its start, how it writes a value, and its builder.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenData.h"

namespace zn {
namespace detail {
namespace {

// Turns tween records into movement. The builders further down check the target, take a record
// from NewTween and fill in the end value and options; the value being tweened is not read at that
// point. Capture later reads it and prepares the change, the shake offsets or the path table, and
// Apply turns an eased fraction into a value and writes it to the target. Capture has to run
// before Apply, which relies on the stored results.
Transform* AsTransform(TweenData& t) { return static_cast<Transform*>(t.target.get()); }

// Rotation channels give zero here. Shakes and punches test IsRotation first, and paths are built
// on the two position channels.
Vec3 ReadVec(Transform* tr, Channel c) {
  switch (c) {
    case Channel::LocalPosition: return tr->localPosition();
    case Channel::Position: return tr->position();
    case Channel::LocalScale: return tr->localScale();
    default: return {};
  }
}

void WriteVec(Transform* tr, Channel c, Vec3 v) {
  switch (c) {
    case Channel::LocalPosition: tr->SetLocalPosition(v); break;
    case Channel::Position: tr->SetPosition(v); break;
    case Channel::LocalScale: tr->SetLocalScale(v); break;
    default: break;
  }
}

bool IsRotation(Channel c) { return c == Channel::LocalRotation || c == Channel::Rotation; }

Quat ReadQuat(Transform* tr, Channel c) { return c == Channel::Rotation ? tr->rotation() : tr->localRotation(); }
void WriteQuat(Transform* tr, Channel c, Quat q) {
  if (c == Channel::Rotation) tr->SetRotation(q);
  else tr->SetLocalRotation(q);
}

// Shortest signed turn from a to b. An exact half turn (within float noise of reading angles back
// from a rotation) always goes the positive way, so 0 -> 180 and 0 -> -180 both turn +180.
float ShortestTurn(float a, float b) {
  float d = DeltaAngle(a, b);
  if (std::fabs(std::fabs(d) - 180.0f) < 1e-3f) d = 180.0f;
  return d;
}

// Fills points with n + 1 offsets evenly spaced in time, zero at both ends so the target leaves
// from its start value and returns to it. vibrato counts offsets per second: 10 over 0.5 s gives n
// = 5, so four offsets lie between the zeros. The minimum of 2 keeps one offset in a very short
// shake.
void BuildShake(TweenData& t) {
  int n = std::max(2, int(std::lround(float(t.vibrato) * t.duration)));
  t.points.assign(size_t(n) + 1, Vec3{});
  int axes[3], k = 0;
  for (int i = 0; i < 3; ++i)
    if (t.strength[i] != 0) axes[k++] = i;
  // With zero strength on all axes the points stay zero, and the tween still runs for its full
  // time.
  if (k == 0) return;
  float spread = std::clamp(t.randomness, 0.0f, 180.0f);
  // One axis: start on a random side at full strength; more axes: any first direction.
  float a = k == 1 ? (Random::Range(0, 2) ? 180.0f : 0.0f) : Random::Range(0.0f, 360.0f);
  float b = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < n; ++i) {
    // The first offset has full strength and the last a small rest: n = 5 gives 1, 0.75, 0.5 and
    // 0.25.
    float fade = t.fadeOut ? float(n - i) / float(n - 1) : 1.0f;
    float ca = std::cos(a * kDeg2Rad), sa = std::sin(a * kDeg2Rad);
    Vec3 dir;
    if (k == 1) {
      dir[axes[0]] = ca;
    } else if (k == 2) {
      dir[axes[0]] = ca;
      dir[axes[1]] = sa;
    } else {
      float cb = std::cos(b * kDeg2Rad), sb = std::sin(b * kDeg2Rad);
      dir = {ca * cb, sa * cb, sb};
    }
    t.points[size_t(i)] = Vec3::Scale(dir, t.strength) * fade;
    // Half a turn sends the next offset to the opposite side, and the random part bends that by up
    // to spread degrees either way. With spread 0 a single axis simply alternates between plus and
    // minus.
    a += 180.0f + Random::Range(-spread, spread);
    b += 180.0f + Random::Range(-spread, spread);
  }
}

// Blends linearly between neighbouring offsets; a fraction outside 0 to 1 holds at an end point.
// With n = 5, f = 0.5 gives x = 2.5, halfway between points 2 and 3. At f = 1 the index stops at n
// - 1 and the weight becomes 1, so i + 1 stays inside the list.
Vec3 ShakeOffset(const TweenData& t, float f) {
  size_t n = t.points.size() - 1;
  float x = std::clamp(f, 0.0f, 1.0f) * float(n);
  size_t i = std::min(size_t(x), n - 1);
  return Vec3::LerpUnclamped(t.points[i], t.points[i + 1], x - float(i));
}

// A sine with vibrato half waves under a straight decay: vibrato 10 gives five swings along
// strength and five against it. Elasticity scales the swings against it, so 0 keeps the target on
// one side. At f = 1 the factor 1 - f is zero, which returns the target to its start value.
Vec3 PunchOffset(const TweenData& t, float f) {
  float s = std::sin(kPi * float(std::max(1, t.vibrato)) * f);
  if (s < 0) s *= std::clamp(t.elasticity, 0.0f, 1.0f);
  return t.strength * ((1 - f) * s);
}

// Passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents there.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

// A straight segment needs one sample because its length is exact; a curve is measured as
// resolution short chords.
int PathSamplesPerSegment(const TweenData& t) { return t.pathType == PathType::Linear ? 1 : std::max(1, t.resolution); }

// Needs segment < points.size() - 1. The first and last segments lack an outer neighbour, so their
// own end point stands in for it.
Vec3 PathPoint(const TweenData& t, size_t segment, float u) {
  const auto& p = t.points;
  if (t.pathType == PathType::Linear) return Vec3::LerpUnclamped(p[segment], p[segment + 1], u);
  size_t last = p.size() - 1;
  Vec3 p0 = p[segment == 0 ? 0 : segment - 1], p3 = p[std::min(segment + 2, last)];
  return CatmullRom(p0, p[segment], p[segment + 1], p3, u);
}

// Puts the origin in front of the given points and tabulates the arc length. lengths[s * per + j]
// is the distance from the origin to sample j of segment s, a layout PathAt relies on: three given
// points at resolution 10 make 3 segments and 31 entries. Must run once per tween, since a second
// run would add another origin and shift relative points again.
void BuildPath(TweenData& t, Vec3 origin) {
  if (t.relative)
    for (auto& p : t.points) p += origin;
  t.points.insert(t.points.begin(), origin);
  int per = PathSamplesPerSegment(t);
  size_t segments = t.points.size() - 1;
  t.lengths.assign(1, 0.0f);
  Vec3 prev = origin;
  for (size_t s = 0; s < segments; ++s)
    for (int j = 1; j <= per; ++j) {
      Vec3 q = PathPoint(t, s, float(j) / float(per));
      t.lengths.push_back(t.lengths.back() + Vec3::Distance(prev, q));
      prev = q;
    }
}

// Constant speed: fraction of the arc length -> point.
Vec3 PathAt(const TweenData& t, float f) {
  // A path given no points holds just the origin after BuildPath, and the target stays there.
  if (t.points.size() < 2) return t.points.empty() ? Vec3{} : t.points[0];
  float total = t.lengths.back();
  size_t samples = t.lengths.size();
  float L = std::clamp(f, 0.0f, 1.0f) * total;
  // upper_bound finds the first sample beyond L, so the one before it opens the span that holds L.
  // Lengths 0, 3, 7 with f = 0.5 give L = 3.5, j = 1 and u = 0.5 / 4 = 0.125. The clamp covers L
  // equal to the total, where upper_bound returns the end of the table.
  size_t j = size_t(std::upper_bound(t.lengths.begin(), t.lengths.end(), L) - t.lengths.begin());
  j = std::clamp(j, size_t(1), samples - 1) - 1;
  float span = t.lengths[j + 1] - t.lengths[j];
  // Repeated points make a span of no length; taking its end avoids dividing by zero.
  float u = span > 1e-9f ? (L - t.lengths[j]) / span : 1.0f;
  // Pins the finish to the end of the last segment, whatever rounding did to L.
  if (f >= 1) { j = samples - 2; u = 1; }
  int per = PathSamplesPerSegment(t);
  size_t segment = j / size_t(per);
  // Turns the sample index back into a curve parameter: with 10 samples per segment, j = 13 and u
  // = 0.5 mean segment 1 at 0.35.
  float local = (float(j % size_t(per)) + u) / float(per);
  return PathPoint(t, segment, local);
}

// leg is nonzero only for incremental loops, where a loop begins where the previous one ended:
// start 2, change 3, leg 2 and f = 0.5 give 2 + 3 * 2.5 = 9.5.
TweenValue Lerp4(const TweenData& t, float f) {
  TweenValue r;
  float k = f + float(t.leg);
  for (int i = 0; i < 4; ++i) r.v[i] = t.start.v[i] + t.change.v[i] * k;
  return r;
}

// Sets the lowest dims bits: 3 gives binary 111, which is 7.
uint8_t FullMask(uint8_t dims) { return uint8_t((1u << dims) - 1); }

}  // namespace

void Capture(TweenData& t) {
  // From() has already captured and swapped the two ends. Reading again would take the value it
  // jumped to as a fresh start.
  if (t.fromApplied) return;
  switch (t.kind) {
    case TweenKind::Property:
    case TweenKind::Value: {
      if (t.kind == TweenKind::Property) {
        if (!t.target) return;
        t.start = t.get(t.target.get());
      } else {
        t.valueGet(t.start);
      }
      for (int i = 0; i < 4; ++i) {
        // The end becomes absolute before the change is taken: start 5 with a relative 3 gives end
        // 8 and change 3. From() depends on this when it swaps start and end.
        if (t.relative) t.end.v[i] += t.start.v[i];
        t.change.v[i] = t.end.v[i] - t.start.v[i];
      }
      break;
    }
    case TweenKind::Rotate: {
      Transform* tr = AsTransform(t);
      if (!tr) return;
      // The angles run up from zero and are multiplied onto the captured rotation, so they turn
      // about the object's own axes, and 720 degrees makes two full turns.
      if (t.rotateMode == RotateMode::LocalAxisAdd) {
        t.q0 = ReadQuat(tr, t.channel);
        t.start = TweenValue();
        t.change = t.end;
        break;
      }
      t.q0 = ReadQuat(tr, t.channel);
      Vec3 e0 = t.q0.EulerAngles();
      t.start = e0;
      for (int i = 0; i < 3; ++i) {
        float target = t.relative ? e0[i] + t.end.v[i] : t.end.v[i];
        t.end.v[i] = target;
        // Only an absolute target in Shortest mode is wrapped: from 350 to 10 turns +20, while a
        // plain difference turns -340. end keeps the angle as given; start plus change may differ
        // from it by whole turns, which is the same orientation.
        t.change.v[i] = t.rotateMode == RotateMode::Shortest && !t.relative ? ShortestTurn(e0[i], target)
                                                                            : target - e0[i];
      }
      break;
    }
    case TweenKind::RotateQuat: {
      Transform* tr = AsTransform(t);
      if (!tr) return;
      // No change is computed, because Apply interpolates between the two quaternions themselves.
      Quat q = ReadQuat(tr, t.channel);
      t.start.v[0] = q.x, t.start.v[1] = q.y, t.start.v[2] = q.z, t.start.v[3] = q.w;
      break;
    }
    case TweenKind::Shake:
    case TweenKind::Punch: {
      Transform* tr = AsTransform(t);
      if (!tr) return;
      if (IsRotation(t.channel)) t.q0 = ReadQuat(tr, t.channel);
      else t.start = ReadVec(tr, t.channel);
      // The random offsets are drawn once per tween, so loops and restarts replay the same shake.
      if (t.kind == TweenKind::Shake) BuildShake(t);
      break;
    }
    case TweenKind::Path: {
      Transform* tr = AsTransform(t);
      if (!tr) return;
      BuildPath(t, ReadVec(tr, t.channel));
      break;
    }
    case TweenKind::Sequence: break;
  }
}

// Lerp4 and the punch use f as it comes, so an ease that leaves 0 to 1 carries the value past its
// ends; shakes and paths clamp it.
void Apply(TweenData& t, float f) {
  if (t.kind == TweenKind::Sequence) {
    SequenceApply(t, f);
    return;
  }
  // An empty target alone is no reason to stop, since a value tween may have no owner. hasTarget
  // tells that case from an object that has been destroyed.
  if (t.hasTarget && !t.target) return;  // gone; the pass removes the tween
  switch (t.kind) {
    case TweenKind::Property:
    case TweenKind::Value: {
      TweenValue v = Lerp4(t, f);
      // Components outside the mask are read afresh at every write, so MoveX and MoveY can run
      // together on one transform without undoing each other.
      if (t.mask != FullMask(t.dims)) {
        TweenValue cur;
        if (t.kind == TweenKind::Property) cur = t.get(t.target.get());
        else t.valueGet(cur);
        for (int i = 0; i < 4; ++i)
          if (!(t.mask & (1u << i))) v.v[i] = cur.v[i];
      }
      if (t.kind == TweenKind::Property) t.set(t.target.get(), v);
      else t.valueSet(v);
      break;
    }
    case TweenKind::Rotate: {
      Vec3 e = Lerp4(t, f).vec3();
      // Multiplying on the right applies the extra turn in the frame of q0.
      Quat q = t.rotateMode == RotateMode::LocalAxisAdd ? t.q0 * Quat::Euler(e) : Quat::Euler(e);
      WriteQuat(AsTransform(t), t.channel, q);
      break;
    }
    case TweenKind::RotateQuat: {
      Quat a{t.start.v[0], t.start.v[1], t.start.v[2], t.start.v[3]};
      Quat b{t.end.v[0], t.end.v[1], t.end.v[2], t.end.v[3]};
      // The last step writes the requested rotation itself, free of interpolation rounding.
      WriteQuat(AsTransform(t), t.channel, f >= 1 ? b : Quat::Slerp(a, b, f));
      break;
    }
    case TweenKind::Shake:
    case TweenKind::Punch: {
      // ShakeOffset subtracts one from the size, which would wrap around on an empty list.
      if (t.kind == TweenKind::Shake && t.points.size() < 2) break;
      Vec3 off = t.kind == TweenKind::Shake ? ShakeOffset(t, f) : PunchOffset(t, f);
      Transform* tr = AsTransform(t);
      // A zero offset writes q0 unchanged, so a rotation shake ends on exactly the rotation it
      // began with.
      if (IsRotation(t.channel)) WriteQuat(tr, t.channel, off == Vec3{} ? t.q0 : t.q0 * Quat::Euler(off));
      else WriteVec(tr, t.channel, t.start.vec3() + off);
      break;
    }
    case TweenKind::Path:
      if (!t.points.empty()) WriteVec(AsTransform(t), t.channel, PathAt(t, f));
      break;
    case TweenKind::Sequence: break;
  }
}

}  // namespace detail

using detail::Channel;
using detail::TweenData;
using detail::TweenKind;

namespace {

using Getter = TweenValue (*)(Object*);
using Setter = void (*)(Object*, const TweenValue&);

// These casts are unchecked: a getter and setter pair belongs only with a builder whose parameter
// has the matching type.
Transform* T(Object* o) { return static_cast<Transform*>(o); }
RectTransform* R(Object* o) { return static_cast<RectTransform*>(o); }

TweenValue GetLocalPos(Object* o) { return T(o)->localPosition(); }
void SetLocalPos(Object* o, const TweenValue& v) { T(o)->SetLocalPosition(v.vec3()); }
TweenValue GetPos(Object* o) { return T(o)->position(); }
void SetPos(Object* o, const TweenValue& v) { T(o)->SetPosition(v.vec3()); }
TweenValue GetScale(Object* o) { return T(o)->localScale(); }
void SetScale(Object* o, const TweenValue& v) { T(o)->SetLocalScale(v.vec3()); }
TweenValue GetAnchor(Object* o) { return R(o)->anchoredPosition(); }
void SetAnchor(Object* o, const TweenValue& v) { R(o)->SetAnchoredPosition(v.vec2()); }
TweenValue GetSize(Object* o) { return R(o)->sizeDelta; }
void SetSize(Object* o, const TweenValue& v) { R(o)->sizeDelta = v.vec2(); }

bool CheckTarget(const void* target, const char* what) {
  if (target) return true;
  Debug::LogWarning("tween: ", what, " needs a target");
  return false;
}

}  // namespace

// Shared by the fade builders in their own file.
Tween detail::MakePropertyTween(Object* target, Getter get, Setter set, TweenValue to, uint8_t dims, uint8_t mask,
                        float duration) {
  // The target must not be null. It would leave hasTarget false, and Apply would then pass null to
  // the setter. Prop and the fade builders check before calling.
  TweenData* t = detail::NewTween(TweenKind::Property, target, duration);
  t->get = get;
  t->set = set;
  t->end = to;
  t->dims = dims;
  t->mask = mask;
  return t->Handle();
}

namespace {

Tween Prop(Object* target, const char* what, Getter get, Setter set, TweenValue to, uint8_t dims, uint8_t mask,
           float duration) {
  if (!CheckTarget(target, what)) return {};
  return detail::MakePropertyTween(target, get, set, to, dims, mask, duration);
}

Tween Rot(Transform* t, Vec3 euler, float duration, RotateMode mode, Channel c) {
  if (!CheckTarget(t, "a rotation")) return {};
  TweenData* d = detail::NewTween(TweenKind::Rotate, t, duration);
  d->channel = c;
  d->rotateMode = mode;
  // Kept as angles rather than a quaternion, which could not tell one full turn from none.
  d->end = euler;
  return d->Handle();
}

Tween ShakeOrPunch(TweenKind kind, Transform* t, Channel c, float duration, Vec3 strength, int vibrato,
                   float randomness, bool fadeOut, float elasticity) {
  if (!CheckTarget(t, kind == TweenKind::Shake ? "a shake" : "a punch")) return {};
  TweenData* d = detail::NewTween(kind, t, duration);
  d->channel = c;
  d->strength = strength;
  // At least one, so that a punch has a half wave to play.
  d->vibrato = std::max(1, vibrato);
  d->randomness = randomness;
  d->fadeOut = fadeOut;
  d->elasticity = elasticity;
  return d->Handle();
}

Tween MakePath(Transform* t, Channel c, std::vector<Vec3> points, float duration, PathType type, int resolution) {
  if (!CheckTarget(t, "a path")) return {};
  TweenData* d = detail::NewTween(TweenKind::Path, t, duration);
  d->channel = c;
  d->pathType = type;
  d->resolution = std::max(1, resolution);
  // Copies into the record's own vector, so storage kept by Release from an earlier tween is used
  // again.
  d->points.assign(points.begin(), points.end());
  return d->Handle();
}

// A single strength shakes x and y and leaves z still.
Vec3 Flat(float s) { return {s, s, 0}; }

}  // namespace

// The mask picks axes by bit: 1 is x, 2 is y, 4 is z and 7 is all three. The zeros that
// single-axis builders put in the other slots never reach the target, because Apply replaces them
// with current values.
Tween Tweens::LocalMove(Transform* t, Vec3 to, float d) { return Prop(t, "a move", GetLocalPos, SetLocalPos, to, 3, 7, d); }
Tween Tweens::LocalMoveX(Transform* t, float to, float d) {
  return Prop(t, "a move", GetLocalPos, SetLocalPos, Vec3{to, 0, 0}, 3, 1, d);
}
Tween Tweens::LocalMoveY(Transform* t, float to, float d) {
  return Prop(t, "a move", GetLocalPos, SetLocalPos, Vec3{0, to, 0}, 3, 2, d);
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float d) {
  return Prop(t, "a move", GetLocalPos, SetLocalPos, Vec3{0, 0, to}, 3, 4, d);
}
Tween Tweens::Move(Transform* t, Vec3 to, float d) { return Prop(t, "a move", GetPos, SetPos, to, 3, 7, d); }
Tween Tweens::MoveX(Transform* t, float to, float d) { return Prop(t, "a move", GetPos, SetPos, Vec3{to, 0, 0}, 3, 1, d); }
Tween Tweens::MoveY(Transform* t, float to, float d) { return Prop(t, "a move", GetPos, SetPos, Vec3{0, to, 0}, 3, 2, d); }
Tween Tweens::AnchorPos(RectTransform* t, Vec2 to, float d) { return Prop(t, "a move", GetAnchor, SetAnchor, to, 2, 3, d); }
Tween Tweens::AnchorPosX(RectTransform* t, float to, float d) {
  return Prop(t, "a move", GetAnchor, SetAnchor, Vec2{to, 0}, 2, 1, d);
}
Tween Tweens::AnchorPosY(RectTransform* t, float to, float d) {
  return Prop(t, "a move", GetAnchor, SetAnchor, Vec2{0, to}, 2, 2, d);
}
Tween Tweens::Size(RectTransform* t, Vec2 to, float d) { return Prop(t, "a size", GetSize, SetSize, to, 2, 3, d); }
Tween Tweens::Scale(Transform* t, Vec3 to, float d) { return Prop(t, "a scale", GetScale, SetScale, to, 3, 7, d); }
Tween Tweens::Scale(Transform* t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }
Tween Tweens::ScaleX(Transform* t, float to, float d) { return Prop(t, "a scale", GetScale, SetScale, Vec3{to, 0, 0}, 3, 1, d); }
Tween Tweens::ScaleY(Transform* t, float to, float d) { return Prop(t, "a scale", GetScale, SetScale, Vec3{0, to, 0}, 3, 2, d); }

Tween Tweens::LocalRotate(Transform* t, Vec3 e, float d, RotateMode m) { return Rot(t, e, d, m, Channel::LocalRotation); }
Tween Tweens::Rotate(Transform* t, Vec3 e, float d, RotateMode m) { return Rot(t, e, d, m, Channel::Rotation); }
Tween Tweens::LocalRotateQuaternion(Transform* t, Quat to, float d) {
  if (!CheckTarget(t, "a rotation")) return {};
  TweenData* data = detail::NewTween(TweenKind::RotateQuat, t, d);
  data->channel = Channel::LocalRotation;
  // Slerp expects unit quaternions, and the final step writes this value directly.
  to = to.Normalized();
  data->end.v[0] = to.x, data->end.v[1] = to.y, data->end.v[2] = to.z, data->end.v[3] = to.w;
  return data->Handle();
}

Tween Tweens::ShakePosition(Transform* t, float d, Vec3 s, int v, float r, bool f) {
  return ShakeOrPunch(TweenKind::Shake, t, Channel::LocalPosition, d, s, v, r, f, 1);
}
Tween Tweens::ShakePosition(Transform* t, float d, float s, int v, float r, bool f) { return ShakePosition(t, d, Flat(s), v, r, f); }
Tween Tweens::ShakeRotation(Transform* t, float d, Vec3 s, int v, float r, bool f) {
  return ShakeOrPunch(TweenKind::Shake, t, Channel::LocalRotation, d, s, v, r, f, 1);
}
Tween Tweens::ShakeRotation(Transform* t, float d, float s, int v, float r, bool f) {
  // A single strength turns about z alone.
  return ShakeRotation(t, d, Vec3{0, 0, s}, v, r, f);
}
Tween Tweens::ShakeScale(Transform* t, float d, Vec3 s, int v, float r, bool f) {
  return ShakeOrPunch(TweenKind::Shake, t, Channel::LocalScale, d, s, v, r, f, 1);
}
Tween Tweens::ShakeScale(Transform* t, float d, float s, int v, float r, bool f) { return ShakeScale(t, d, Flat(s), v, r, f); }

Tween Tweens::PunchPosition(Transform* t, Vec3 p, float d, int v, float e) {
  // Randomness and fade-out are fillers here: PunchOffset reads neither and has its own decay.
  return ShakeOrPunch(TweenKind::Punch, t, Channel::LocalPosition, d, p, v, 0, false, e);
}
Tween Tweens::PunchRotation(Transform* t, Vec3 p, float d, int v, float e) {
  return ShakeOrPunch(TweenKind::Punch, t, Channel::LocalRotation, d, p, v, 0, false, e);
}
Tween Tweens::PunchScale(Transform* t, Vec3 p, float d, int v, float e) {
  return ShakeOrPunch(TweenKind::Punch, t, Channel::LocalScale, d, p, v, 0, false, e);
}

Tween Tweens::LocalPath(Transform* t, std::vector<Vec3> pts, float d, PathType type, int res) {
  return MakePath(t, Channel::LocalPosition, std::move(pts), d, type, res);
}
Tween Tweens::Path(Transform* t, std::vector<Vec3> pts, float d, PathType type, int res) {
  return MakePath(t, Channel::Position, std::move(pts), d, type, res);
}

// Without an owner hasTarget stays false and the tween runs until it finishes or is killed; with
// one, it ends when the owner is gone.
Tween Tweens::MakeValue(uint8_t dims, std::function<void(TweenValue&)> get,
                        std::function<void(const TweenValue&)> set, TweenValue to, float duration, Object* owner) {
  TweenData* t = detail::NewTween(TweenKind::Value, owner, duration);
  t->valueGet = std::move(get);
  t->valueSet = std::move(set);
  t->end = to;
  t->dims = dims;
  // With the full mask, Apply has no need to read back, so get is called only when the start is
  // captured.
  t->mask = uint8_t((1u << dims) - 1);
  return t->Handle();
}

}  // namespace zn
