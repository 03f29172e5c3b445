// The one audio player of the game: looping background music and one-shot answer effects, obeying the
// player's switches in UserModel.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace zn {
class AudioClip;
class AudioSource;
}  // namespace zn

// Holds the four clips (set on the template).
class MusicModel : public zn::Component {
  ZN_COMPONENT(MusicModel, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  std::shared_ptr<zn::AudioClip> bg;
  std::shared_ptr<zn::AudioClip> success;
  std::shared_ptr<zn::AudioClip> error;
  std::shared_ptr<zn::AudioClip> christmas;
};

class MusicManager : public zn::Component {
  ZN_COMPONENT(MusicManager, zn::Component)
 public:
  static inline MusicManager* Instance = nullptr;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  zn::Ref<MusicModel> musicModel;
  zn::Ref<zn::AudioSource> loopAudio;
  zn::Ref<zn::AudioSource> onceAudio;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayBgMusic();
  void PlayChristmasMusic();
  void PlaySuccessMusic();
  void PlayErrorMusic();
  void StopTipMusic();
  void BgSoundSwitch(bool isOpen);

  static void Methods(zn::MethodRegistrar<MusicManager>& r);
};
