/*
 * Plays named keyframe clips on an object and its children. Play picks a clip, stores its name and
 * poses the first frame; Update then advances the clock, wraps or ends it at the clip's length,
 * and hands the time to Sample. Sample walks the curves, gets each value from Evaluate and writes
 * it to the object at the curve's path. The clip is remembered by name and looked up again when
 * needed, so no pointer into clips is held between frames.
 */
#include "engine/tween/Animation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphic.h"

namespace zn {

ZN_REGISTER(Animation)

void AnimKey::Fields(FieldVisitor& v) {
  v("time", time);
  v("value", value);
  v("sprite", sprite);
}

void AnimCurve::Fields(FieldVisitor& v) {
  v("path", path);
  v("property", property);
  v("keys", keys);
}

void AnimClip::Fields(FieldVisitor& v) {
  v("name", name);
  v("length", length);
  v("loop", loop);
  v("speed", speed);
  v("curves", curves);
}

float AnimClip::Length() const {
  if (length > 0) return length;
  // Reads just the last key of each curve, so keys must be sorted by time; the longest curve
  // decides.
  float end = 0;
  for (auto& c : curves)
    if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
  return end;
}

void Animation::Fields(FieldVisitor& v) {
  v("clips", clips);
  v("defaultClip", defaultClip);
  v("playAutomatically", playAutomatically);
  v("speed", speed);
}

void Animation::Methods(MethodRegistrar<Animation>& r) {
  r.Add("Play", &Animation::PlayClip).Add("Stop", &Animation::Stop).Add("Rewind", &Animation::Rewind);
}

AnimClip* Animation::FindClip(const std::string& name) {
  for (auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::Play(const std::string& name) {
  // An empty name falls back to defaultClip, then to the first clip; with no clips it stays empty
  // and the lookup below fails.
  std::string want = !name.empty() ? name : !defaultClip.empty() ? defaultClip : clips.empty() ? "" : clips[0].name;
  AnimClip* clip = FindClip(want);
  if (!clip) {
    Debug::LogWarning("Animation on '", gameObject()->name(), "': no clip '", want, "'");
    return false;
  }
  current_ = want;
  time_ = 0;
  playing_ = true;
  Sample(*clip, 0);
  return true;
}

// Leaves current_ set, so a later Rewind can still pose the clip's first frame without playing it.
void Animation::Stop() {
  playing_ = false;
  time_ = 0;
}

void Animation::Rewind() {
  time_ = 0;
  if (AnimClip* clip = FindClip(current_)) Sample(*clip, 0);
}

bool Animation::IsPlaying(const std::string& name) const { return playing_ && current_ == name; }

void Animation::Start() {
  if (playAutomatically && !playing_) Play();
}

void Animation::Update() {
  if (!playing_) return;
  AnimClip* clip = FindClip(current_);
  if (!clip) {
    playing_ = false;
    return;
  }
  float length = clip->Length();
  time_ += Time::deltaTime * speed * clip->speed;
  if (time_ >= length) {
    if (clip->loop && length > 0) {
      // Keeps the overshoot so loops don't drift: at length 2, a clock of 2.3 becomes 0.3. A
      // looping clip of zero length takes the other branch and ends.
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      playing_ = false;  // the last pose is sampled below
    }
  }
  Sample(*clip, time_);
}

namespace {

float Evaluate(const AnimCurve& c, float t, const AnimKey** held) {
  const auto& k = c.keys;
  // Finds the first key later than t, so a key exactly at t already counts as reached. With keys
  // (0, 10) and (2, 20), t = 0.5 gives 10 + 10 * 0.5 / 2 = 12.5; outside the keys the nearest end
  // value holds.
  auto it = std::upper_bound(k.begin(), k.end(), t, [](float x, const AnimKey& key) { return x < key.time; });
  if (it == k.begin()) { *held = &k.front(); return k.front().value; }
  if (it == k.end()) { *held = &k.back(); return k.back().value; }
  const AnimKey& a = *(it - 1);
  const AnimKey& b = *it;
  *held = &a;
  float span = b.time - a.time;
  return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
}

}  // namespace

void Animation::Sample(const AnimClip& clip, float t) {
  for (const AnimCurve& c : clip.curves) {
    if (c.keys.empty()) continue;
    GameObject* g = c.path.empty() ? gameObject() : gameObject()->Find(c.path);
    if (!g) continue;
    const AnimKey* held = nullptr;
    float v = Evaluate(c, t, &held);
    Transform* tr = g->transform();
    switch (c.property) {
      case AnimProperty::PositionX:
      case AnimProperty::PositionY:
      case AnimProperty::PositionZ: {
        Vec3 p = tr->localPosition();
        // The enum offset is the axis index (PositionY gives 1), so X, Y and Z must stay adjacent
        // and in order.
        p[int(c.property) - int(AnimProperty::PositionX)] = v;
        tr->SetLocalPosition(p);
        break;
      }
      case AnimProperty::RotationZ: {
        Vec3 e = tr->localEulerAngles();
        tr->SetLocalEulerAngles({e.x, e.y, v});
        break;
      }
      case AnimProperty::ScaleX:
      case AnimProperty::ScaleY:
      case AnimProperty::ScaleZ: {
        Vec3 s = tr->localScale();
        s[int(c.property) - int(AnimProperty::ScaleX)] = v;
        tr->SetLocalScale(s);
        break;
      }
      case AnimProperty::Active:
        // Uses the held key, not v: halfway from 1 to 0, v is 0.5, which says nothing about the
        // switch. The comparison avoids a SetActive call on every sample.
        if (g->activeSelf() != (held->value != 0)) g->SetActive(held->value != 0);
        break;
      case AnimProperty::Sprite:
        // The picture component takes it through its registered "SetSprite" method.
        if (!held->sprite.empty() && g->SendMessage("SetSprite", MethodArg(held->sprite)) == 0 && !warnedSprite_) {
          // Limits the warning to one per component, as Sample runs each frame while playing.
          warnedSprite_ = true;
          Debug::LogWarning("Animation: '", g->name(), "' has nothing that takes a sprite");
        }
        break;
      case AnimProperty::Alpha:
        if (auto* gr = g->GetComponent<Graphic>()) gr->SetAlpha(v);
        break;
    }
  }
}

}  // namespace zn
