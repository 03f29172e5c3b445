#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace zn;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(1.0f / 60, 1.0 / 60);
  }
  static std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
    return AudioClip::FromSamples(name, std::vector<int16_t>(size_t(seconds * 22050), 0), 22050);
  }
  AudioSource* Player(bool loop) {
    auto* src = GameObject::Create("Music")->AddComponent<AudioSource>();
    src->loop = loop;
    return src;
  }
};

TEST_F(AudioTest, HeadlessPlaybackFollowsClipLength) {
  ASSERT_FALSE(Audio::deviceOpen());
  auto clip = Tone("beep", 0.5f);
  AudioSource* once = Player(false);
  EXPECT_FALSE(once->isPlaying());  // added without a clip: silent
  once->clip = clip;
  once->Play();
  EXPECT_TRUE(once->isPlaying());
  Frames(15);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.25f, 0.02f);
  Frames(20);
  EXPECT_FALSE(once->isPlaying());

  AudioSource* music = Player(true);
  music->clip = clip;
  music->Play();
  Frames(90);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_LT(music->time(), 0.5f);
  // Play again restarts from the beginning.
  music->Play();
  EXPECT_NEAR(music->time(), 0.0f, 1e-6f);
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  music->Play();  // resume with the clip it last had
  EXPECT_TRUE(music->isPlaying());

  const std::vector<AudioEvent> expected = {
      {"play", "beep", false, 0}, {"play", "beep", true, 35 / 60.f}, {"stop", "beep", true, 125 / 60.f},
      {"play", "beep", true, 125 / 60.f}, {"stop", "beep", true, 125 / 60.f}, {"play", "beep", true, 125 / 60.f}};
  ASSERT_EQ(Audio::events().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Audio::events()[i].what, expected[i].what) << i;
    EXPECT_EQ(Audio::events()[i].loop, expected[i].loop) << i;
    EXPECT_NEAR(Audio::events()[i].time, expected[i].time, 1e-3f) << i;
  }
}

TEST_F(AudioTest, OneShotCutsOffTheLastOne) {
  auto success = Tone("success", 1.0f), error = Tone("error", 0.3f);
  AudioSource* src = Player(false);
  src->PlayOneShot(success);
  Frames(6);
  EXPECT_TRUE(src->isPlayingOneShot());
  src->PlayOneShot(error);
  EXPECT_EQ(Audio::playingCount(), 1);
  ASSERT_EQ(Audio::events().size(), 3u);
  EXPECT_EQ(Audio::events()[1].what, "stop");
  EXPECT_EQ(Audio::events()[1].clip, "success");
  EXPECT_EQ(Audio::events()[2].what, "oneshot");
  EXPECT_EQ(Audio::events()[2].clip, "error");
  Frames(20);
  EXPECT_FALSE(src->isPlayingOneShot());
}

TEST_F(AudioTest, DisablingOrPausingTheGame) {
  AudioSource* src = Player(false);
  src->clip = Tone("tune", 1.0f);
  src->Play();
  World::Get().SetPaused(true);
  Frames(120);  // game time stands still while paused
  EXPECT_TRUE(src->isPlaying());
  World::Get().SetPaused(false);
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(Audio::events().back().what, "stop");
  // playOnAwake starts the clip again when the object comes back.
  src->gameObject()->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  GameObject::Destroy(src->gameObject());
  Frames(1);
  EXPECT_EQ(Audio::playingCount(), 0);
}

TEST_F(AudioTest, GeneratedClipsLoad) {
  struct Case {
    const char* path;
    float minLength, maxLength;
  };
  const Case cases[] = {
      {"Audio/bg", 16, 24}, {"Audio/christmas", 12, 24}, {"Audio/success", 0.6f, 1.5f}, {"Audio/error", 0.2f, 0.45f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto clip = AudioClip::Load(c.path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip, AudioClip::Load(c.path));  // cached
    EXPECT_GE(clip->length(), c.minLength);
    EXPECT_LE(clip->length(), c.maxLength);
    EXPECT_EQ(clip->frequency(), 22050);
    int peak = 0;
    for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);  // audible, not silence
  }
  EXPECT_FALSE(AudioClip::Load("Audio/none"));
  EXPECT_FALSE(AudioClip::Load("../generated/Audio/bg"));
  EXPECT_FALSE(AudioClip::Load("/etc/passwd"));
}

}  // namespace
