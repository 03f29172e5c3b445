// The sound backend. With a device (Audio::Init in a windowed run) clips play through the mixer.
// Without one (headless runs, tests, the dummy driver) everything is silent but observable: a voice
// plays for its clip's length of game time (forever when looping) and each play/stop is logged.
// Nothing here blocks the frame: clips are decoded and converted at load, playing only queues them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zn {

class AudioClip;

struct AudioEvent {
  std::string what;  // "play", "oneshot" or "stop"
  std::string clip;
  bool loop = false;
  float time = 0;    // game time (unscaled) when it happened
  bool operator==(const AudioEvent&) const = default;
};

class Audio {
 public:
  // Opens the audio device; returns false (and stays silent) when there is none.
  static bool Init();
  static void Shutdown();
  static bool deviceOpen();

  // Voices: a clip playing on its own; ids are never reused.
  static int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, bool oneShot = false);
  static void Stop(int voice);
  static bool IsPlaying(int voice);
  // Seconds into the clip (wrapping when looping); 0 when not playing.
  static float TimeOf(int voice);
  static void SetVolume(int voice, float volume);
  static void StopAll();
  static int playingCount();

  // What was played and stopped, oldest first (the last 1000 entries).
  static const std::vector<AudioEvent>& events();
  static void ClearEvents();
};

}  // namespace zn
