// Keyframed clips played by name: position, z rotation, scale, active flag, sprite and alpha of the
// object or its children, authored in templates as records.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace zn {

enum class AnimProperty : uint8_t { PositionX, PositionY, PositionZ, RotationZ, ScaleX, ScaleY, ScaleZ, Active, Sprite, Alpha };

struct AnimKey {
  float time = 0;
  float value = 0;     // numbers; Active reads value != 0
  std::string sprite;  // Sprite keys
  void Fields(FieldVisitor& v);
};

// One property of one object (path relative to the animation's object; empty = itself).
// Numbers are interpolated linearly; Active and Sprite hold each key until the next.
struct AnimCurve {
  std::string path;
  AnimProperty property = AnimProperty::PositionX;
  std::vector<AnimKey> keys;  // by time
  void Fields(FieldVisitor& v);
};

struct AnimClip {
  std::string name;
  float length = 0;  // 0: the time of the last key
  bool loop = false;
  float speed = 1;
  std::vector<AnimCurve> curves;
  void Fields(FieldVisitor& v);
  float Length() const;
};

class Animation : public Component {
  ZN_COMPONENT(Animation, Component)
 public:
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<Animation>& r);
  uint8_t UpdateMask() const override { return kUpdate; }

  std::vector<AnimClip> clips;
  std::string defaultClip;        // empty: the first clip
  bool playAutomatically = false;  // play the default clip when first enabled
  float speed = 1;                 // multiplies every clip's own speed

  // Starts a clip from its beginning (empty name: the default); false when there is no such clip.
  bool Play(const std::string& name = {});
  void PlayClip(const std::string& name) { Play(name); }
  // Stops playing and forgets the time; the pose stays where it is.
  void Stop();
  // Back to the beginning of the current clip, pose included; keeps playing if it was.
  void Rewind();
  bool isPlaying() const { return playing_; }
  bool IsPlaying(const std::string& name) const;
  const std::string& currentClip() const { return current_; }
  float time() const { return time_; }
  AnimClip* FindClip(const std::string& name);
  // Poses the objects at time t of a clip.
  void Sample(const AnimClip& clip, float t);

  void Start() override;
  void Update() override;

 private:
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
  bool warnedSprite_ = false;
};

}  // namespace zn

ZN_ENUM_NAMES(zn::AnimProperty, "PositionX, PositionY, PositionZ, RotationZ, ScaleX, ScaleY, ScaleZ, Active, Sprite, Alpha")
