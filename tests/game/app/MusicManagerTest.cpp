/*
 * Tests that the user's sound settings and the background switch event decide what the two audio
 * sources play. The fixture builds a manager with four generated clips and runs one frame before
 * the test starts. One source loops the background music and the other plays short effects once,
 * so each can be checked separately.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/app/EventCenter.h"
#include "game/app/MusicManager.h"
#include "game/data/UserModel.h"

namespace {

class MusicManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    EventCenter::Clear();
    // The folder must be set before DeleteAll, which would otherwise clear whatever store was in
    // use. The process id separates runs that happen at the same time.
    zn::Prefs::SetDataDir((std::filesystem::temp_directory_path() / ("zn-music-test-" + std::to_string(::getpid()))).string());
    zn::Prefs::DeleteAll();
    // Dropped after the preferences are cleared, so the next model does not keep settings from an
    // earlier test.
    UserModel::ResetInstance();
    auto* go = zn::GameObject::Create("MusicManager");
    auto* model = go->AddComponent<MusicModel>();
    // 44100 mono samples at 44100 Hz last one second; the effect clips below, with 4410 samples,
    // last a tenth of that.
    model->bg = zn::AudioClip::FromSamples("bg", std::vector<int16_t>(44100, 100), 44100, 1);
    model->christmas = zn::AudioClip::FromSamples("christmas", std::vector<int16_t>(44100, 100), 44100, 1);
    model->success = zn::AudioClip::FromSamples("success", std::vector<int16_t>(4410, 100), 44100, 1);
    model->error = zn::AudioClip::FromSamples("error", std::vector<int16_t>(4410, 100), 44100, 1);
    music = go->AddComponent<MusicManager>();
    // Assigned before the first step, so the clips are in place when the manager first runs.
    music->musicModel = model;
    zn::World::Get().Step(1.f / 60, 1.0 / 60);
  }
  void TearDown() override {
    zn::World::Get().Reset();
    EventCenter::Clear();
    UserModel::ResetInstance();
    zn::Prefs::DeleteAll();
  }
  MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, SwitchesGateMusicAndEffects) {
  ASSERT_EQ(MusicManager::Instance, music);
  ASSERT_TRUE(music->loopAudio && music->onceAudio);
  EXPECT_TRUE(music->loopAudio->loop);
  EXPECT_FALSE(music->onceAudio->loop);
  EXPECT_FALSE(music->loopAudio->isPlaying());

  music->PlayBgMusic();
  EXPECT_TRUE(music->loopAudio->isPlaying());
  EXPECT_EQ(music->loopAudio->clip, music->musicModel->bg);
  music->PlayChristmasMusic();
  EXPECT_EQ(music->loopAudio->clip, music->musicModel->christmas);

  // The setting is read when an effect is asked for, so changing it needs no event.
  UserModel::Get()->sound = false;
  music->PlayErrorMusic();
  EXPECT_FALSE(music->onceAudio->isPlaying());
  UserModel::Get()->sound = true;
  music->PlaySuccessMusic();
  EXPECT_TRUE(music->onceAudio->isPlaying());
  music->StopTipMusic();
  EXPECT_FALSE(music->onceAudio->isPlaying());

  // The event's argument alone stops or resumes the music here; the user's bgSound setting is not
  // touched.
  EventCenter::Broadcast(UtilsEventType::BgSoundSwitch, false);
  EXPECT_FALSE(music->loopAudio->isPlaying());
  EventCenter::Broadcast(UtilsEventType::BgSoundSwitch, true);
  EXPECT_TRUE(music->loopAudio->isPlaying());
  EXPECT_EQ(music->loopAudio->clip, music->musicModel->christmas) << "the switch resumes the last clip";
}

TEST_F(MusicManagerTest, MusicOffAtStartPlaysNothingUntilAClipIsAssigned) {
  UserModel::Get()->bgSound = false;
  music->PlayBgMusic();
  EXPECT_FALSE(music->loopAudio->isPlaying());
  // PlayBgMusic did not assign a clip while the setting was off, so switching on finds nothing to
  // resume.
  EventCenter::Broadcast(UtilsEventType::BgSoundSwitch, true);
  EXPECT_FALSE(music->loopAudio->isPlaying()) << "no clip yet";
  UserModel::Get()->bgSound = true;
  music->PlayBgMusic();
  EXPECT_TRUE(music->loopAudio->isPlaying());
}

TEST_F(MusicManagerTest, DestroyRemovesTheListener) {
  zn::GameObject::Destroy(music->gameObject());
  // The destroy takes effect during this step. The manager was the only listener, so removing it
  // drops the whole entry.
  zn::World::Get().Step(1.f / 60, 1.0 / 60);
  EXPECT_FALSE(EventCenter::HasEntry(UtilsEventType::BgSoundSwitch));
  EXPECT_EQ(MusicManager::Instance, nullptr);
}

}  // namespace
