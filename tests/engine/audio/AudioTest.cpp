/*
 * Checks playback in a world stepped by hand and the loading of clips from WAV files. The playback
 * tests advance game time in frames of 1/60 s, then compare the state of a source with the log in
 * Audio::events(). They count log entries exactly, so they rely on the world reset around each
 * test to start with an empty log and a clock at zero. The file test builds its own WAV bytes,
 * writes them to a temporary folder and loads them by name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
    // Half a second gives 11025 samples. They are all zero, since these tests look at state and
    // time, not at sound.
    return AudioClip::FromSamples(name, std::vector<int16_t>(size_t(seconds * 22050), 0), 22050);
  }
  AudioSource* Player(bool loop) {
    auto* src = GameObject::Create("Music")->AddComponent<AudioSource>();
    src->loop = loop;
    return src;
  }
};

TEST_F(AudioTest, HeadlessPlaybackFollowsClipLength) {
  // The timings below hold for playback that follows the stepped game time, so an open device ends
  // the test here.
  ASSERT_FALSE(Audio::deviceOpen());
  auto clip = Tone("beep", 0.5f);
  AudioSource* once = Player(false);
  EXPECT_FALSE(once->isPlaying());  // added without a clip: silent
  once->clip = clip;
  once->Play();
  EXPECT_TRUE(once->isPlaying());
  // 15 frames are 0.25 s, half the clip; the 20 after them bring it to 0.583 s, past its end at
  // 0.5 s.
  Frames(15);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.25f, 0.02f);
  Frames(20);
  EXPECT_FALSE(once->isPlaying());

  AudioSource* music = Player(true);
  music->clip = clip;
  music->Play();
  // 1.5 s is three times the clip's length, so a looping source must still be playing and its time
  // must have wrapped below 0.5.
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

  // The times add up the frames so far: 35 for the first clip, then 90 more for the music. Running
  // out logs nothing, so no "stop" follows the first "play", while Play() on a source that is
  // still playing logs a "stop" before the new "play".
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
  // The second one-shot replaces the first instead of mixing with it, so the log reads oneshot,
  // stop, oneshot and one sound remains.
  EXPECT_EQ(Audio::playingCount(), 1);
  ASSERT_EQ(Audio::events().size(), 3u);
  EXPECT_EQ(Audio::events()[1].what, "stop");
  EXPECT_EQ(Audio::events()[1].clip, "success");
  EXPECT_EQ(Audio::events()[2].what, "oneshot");
  EXPECT_EQ(Audio::events()[2].clip, "error");
  // 20 frames are 0.333 s, just longer than the 0.3 s error clip.
  Frames(20);
  EXPECT_FALSE(src->isPlayingOneShot());
}

TEST_F(AudioTest, DisablingOrPausingTheGame) {
  AudioSource* src = Player(false);
  src->clip = Tone("tune", 1.0f);
  src->Play();
  World::Get().SetPaused(true);
  // Two seconds of running time would have outlasted the one-second clip.
  Frames(120);  // game time stands still while paused
  EXPECT_TRUE(src->isPlaying());
  World::Get().SetPaused(false);
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(Audio::events().back().what, "stop");
  // playOnAwake starts the clip again when the object comes back.
  src->gameObject()->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  // The count is read after one more frame, which gives the destruction time to take effect.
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
    // Comparing the pointers shows that the second load returns the same clip object.
    EXPECT_EQ(clip, AudioClip::Load(c.path));  // cached
    EXPECT_GE(clip->length(), c.minLength);
    EXPECT_LE(clip->length(), c.maxLength);
    EXPECT_EQ(clip->frequency(), 22050);
    int peak = 0;
    // Taken as int, -32768 has the absolute value 32768, which does not fit in 16 bits.
    for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);  // audible, not silence
  }
  // A missing clip gives null, and so do a path that climbs out with ".." and an absolute one.
  EXPECT_FALSE(AudioClip::Load("Audio/none"));
  EXPECT_FALSE(AudioClip::Load("../generated/Audio/bg"));
  EXPECT_FALSE(AudioClip::Load("/etc/passwd"));
}


// A WAV file: 16-bit (or 8-bit) PCM, optionally with a chunk before the data and a data chunk
// claiming more than the file holds.
std::string WavBytes(int channels, int bits, const std::vector<int16_t>& samples, bool extraChunk, uint32_t claim = 0) {
  // Appends the low n bytes of v, lowest first, as WAV stores numbers: 22050 is 0x5622 and becomes
  // 22 56.
  auto le = [](std::string& s, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s.push_back(char((v >> (8 * i)) & 255));
  };
  std::string data;
  for (int16_t v : samples) {
    // 8-bit WAV samples are unsigned with silence at 128: 1000 >> 8 is 3 and becomes 131, while
    // -1000 >> 8 is -4 and becomes 124.
    if (bits == 16) le(data, uint16_t(v), 2);
    else data.push_back(char(uint8_t((v >> 8) + 128)));
  }
  std::string body = "WAVEfmt ";
  // The format chunk holds 16 bytes: tag 1 for PCM, channels, rate, bytes per second, bytes per
  // frame and bits. 16-bit stereo gives 88200 bytes per second and 4 per frame.
  le(body, 16, 4);
  le(body, 1, 2);
  le(body, uint32_t(channels), 2);
  le(body, 22050, 4);
  le(body, uint32_t(22050 * channels * bits / 8), 4);
  le(body, uint32_t(channels * bits / 8), 2);
  le(body, uint32_t(bits), 2);
  if (extraChunk) {
    body += "LIST";
    // The size says 3 although 4 bytes follow, because padding is not counted; a reader has to
    // round up to land on "data".
    le(body, 3, 4);
    body += "abc";
    body.push_back(0);  // chunks are padded to even sizes
  }
  body += "data";
  le(body, claim ? claim : uint32_t(data.size()), 4);
  body += data;
  std::string file = "RIFF";
  le(file, uint32_t(body.size()), 4);
  return file + body;
}

TEST(AudioClipFile, PlainPcmIsReadOnFirstUseOthersAtOnce) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("zn-wav-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Wav");
  // Load() is given names without folder root or extension, so the root must be registered before
  // the first load.
  AudioClip::AddSearchRoot(dir.string());
  const std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 256, -256, 12};
  struct Case {
    const char* name;
    int channels, bits;
    bool extraChunk;
    uint32_t claim;
    bool deferred;
  };
  // Only 16-bit data that fits in the file is expected to be deferred. The last case claims 64
  // bytes but holds 16.
  const Case cases[] = {
      {"mono", 1, 16, false, 0, true},
      {"stereo-with-list", 2, 16, true, 0, true},
      {"eight-bit", 1, 8, false, 0, false},
      {"claims-more-than-it-holds", 1, 16, false, 64, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load() opens it.
    std::ofstream(dir / "Wav" / (std::string(c.name) + ".wav"), std::ios::binary)
        << WavBytes(c.channels, c.bits, samples, c.extraChunk, c.claim);
    auto clip = AudioClip::Load(std::string("Wav/") + c.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->deferred(), c.deferred);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), c.channels);
    if (c.claim == 0) {
      // The eight samples make 8 mono frames or 4 stereo ones.
      EXPECT_EQ(clip->frames(), int64_t(samples.size()) / c.channels) << "known before the samples are read";
      EXPECT_FLOAT_EQ(clip->length(), float(samples.size() / c.channels) / 22050);
    }
    // This call to samples() triggers the read, so deferred() has to be checked before it and
    // turns false after it.
    ASSERT_EQ(clip->samples().size(), size_t(clip->frames() * c.channels));
    EXPECT_FALSE(clip->deferred());
    // Eight-bit data has lost the low byte of each sample and cannot be compared exactly.
    if (c.bits == 16 && c.claim == 0) {
      EXPECT_EQ(clip->samples(), samples);
    }
  }
  // Gone before its first use: silence as long as the header promised, not a crash or a short clip.
  std::ofstream(dir / "Wav" / "vanishes.wav", std::ios::binary) << WavBytes(1, 16, samples, false);
  auto clip = AudioClip::Load("Wav/vanishes");
  ASSERT_TRUE(clip && clip->deferred());
  fs::remove(dir / "Wav" / "vanishes.wav");
  EXPECT_EQ(clip->samples(), std::vector<int16_t>(samples.size(), 0));
  fs::remove_all(dir);
}

}  // namespace
