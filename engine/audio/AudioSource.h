// A player on a scene object: one clip (optionally looping) plus one one-shot effect at a time.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace zn {

class AudioSource : public Component {
  ZN_COMPONENT(AudioSource, Component)
 public:
  ~AudioSource() override;
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  // Play the clip whenever the component becomes enabled (nothing happens without a clip).
  bool playOnAwake = true;

  // Plays the clip from its start (restarting it if it is playing).
  void Play();
  // Stops the clip and the one-shot.
  void Stop();
  // Plays an effect beside the clip; a one-shot still playing is cut off.
  void PlayOneShot(const std::shared_ptr<AudioClip>& effect, float volumeScale = 1);
  bool isPlaying() const;
  bool isPlayingOneShot() const;
  // Seconds into the clip.
  float time() const;
  void SetVolume(float v);
  void SetMute(bool m);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float EffectiveVolume(float scale = 1) const { return mute ? 0.f : volume * scale; }
  int voice_ = 0;
  int oneShot_ = 0;
  float oneShotScale_ = 1;
};

}  // namespace zn
