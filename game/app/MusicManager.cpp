/*
 * Plays the game's sound through two sources that Start adds to its own object, one looping and
 * one for short effects. The Play methods check the player's switch, pick a clip from MusicModel
 * and restart the matching source. Awake publishes Instance and listens for the background switch
 * on the event bus, and OnDestroy undoes both.
 */
#include "game/app/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/app/EventCenter.h"
#include "game/data/UserModel.h"

ZN_REGISTER(MusicModel)
ZN_REGISTER(MusicManager)

void MusicModel::Fields(zn::FieldVisitor& v) {
  v("bg", bg);
  v("success", success);
  v("error", error);
  v("christmas", christmas);
}

void MusicManager::Fields(zn::FieldVisitor& v) { v("musicModel", musicModel); }

void MusicManager::Methods(zn::MethodRegistrar<MusicManager>& r) {
  r.Add("PlayBgMusic", &MusicManager::PlayBgMusic)
      .Add("PlayChristmasMusic", &MusicManager::PlayChristmasMusic)
      .Add("PlaySuccessMusic", &MusicManager::PlaySuccessMusic)
      .Add("PlayErrorMusic", &MusicManager::PlayErrorMusic)
      .Add("StopTipMusic", &MusicManager::StopTipMusic)
      .Add("BgSoundSwitch", &MusicManager::BgSoundSwitch);
}

void MusicManager::Awake() {
  Instance = this;
  EventCenter::AddListener(UtilsEventType::BgSoundSwitch, this, &MusicManager::BgSoundSwitch);
}

void MusicManager::Start() {
  auto* loop = gameObject()->AddComponent<zn::AudioSource>();
  // Turned off so that the source stays silent until a Play method has given it a clip.
  loop->playOnAwake = false;
  loop->loop = true;
  loopAudio = loop;
  auto* once = gameObject()->AddComponent<zn::AudioSource>();
  once->playOnAwake = false;
  once->loop = false;
  onceAudio = once;
}

void MusicManager::OnDestroy() {
  if (EventCenter::HasEntry(UtilsEventType::BgSoundSwitch))
    EventCenter::RemoveListener(UtilsEventType::BgSoundSwitch, this, &MusicManager::BgSoundSwitch);
  // A newer manager may already have taken Instance, and its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

void MusicManager::PlayBgMusic() {
  // Does nothing before Start has created the source or when no MusicModel is set.
  if (!UserModel::Get()->bgSound || !loopAudio || !musicModel) return;
  loopAudio->clip = musicModel->bg;
  loopAudio->Play();
}

void MusicManager::PlayChristmasMusic() {
  if (!UserModel::Get()->bgSound || !loopAudio || !musicModel) return;
  loopAudio->clip = musicModel->christmas;
  loopAudio->Play();
}

void MusicManager::PlaySuccessMusic() {
  if (!UserModel::Get()->sound || !onceAudio || !musicModel) return;
  // Both effects share this source, so a new effect replaces the clip of the one before.
  onceAudio->clip = musicModel->success;
  onceAudio->Play();
}

void MusicManager::PlayErrorMusic() {
  if (!UserModel::Get()->sound || !onceAudio || !musicModel) return;
  onceAudio->clip = musicModel->error;
  onceAudio->Play();
}

void MusicManager::StopTipMusic() {
  if (onceAudio) onceAudio->Stop();
}

void MusicManager::BgSoundSwitch(bool isOpen) {
  // The clip is left alone, so switching on plays whichever one was assigned last.
  if (!loopAudio) return;
  if (isOpen) loopAudio->Play();
  else loopAudio->Stop();
}
