/*
 * Plays clips through SDL_mixer and keeps a table of voices that works with or without a sound
 * device. AudioSource passes a clip to Audio::Play, which converts it to the device format on
 * first use, takes a mixer channel and returns a voice id; stopping, volume and time queries go
 * through that id. Without a device, voices have no channel and end by the clock. All calls share
 * one state object and one clip cache. Clips in the cache lose their device data before the mixer
 * closes.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace zn {

// ---- the mixer library, loaded when sound is first started ----------------------------------
// These pointers hide the library's functions of the same names inside zn.
namespace {
// decltype takes the types from the mixer's header, so the pointers match its signatures. They are
// null until LoadMixer binds them, so calls must wait for that.
decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr;
decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
decltype(&::Mix_QuerySpec) Mix_QuerySpec = nullptr;
decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
decltype(&::Mix_QuickLoad_RAW) Mix_QuickLoad_RAW = nullptr;
decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
decltype(&::Mix_Playing) Mix_Playing = nullptr;
decltype(&::Mix_Volume) Mix_Volume = nullptr;
decltype(&::Mix_Pause) Mix_Pause = nullptr;
decltype(&::Mix_Resume) Mix_Resume = nullptr;

// Binds the pointers on the first call and remembers the outcome; a failed load is not tried
// again.
bool LoadMixer() {
#ifdef __EMSCRIPTEN__
  // The browser build links the mixer in (a page loads no libraries).
  static const bool loaded = [] {
    Mix_OpenAudio = &::Mix_OpenAudio, Mix_CloseAudio = &::Mix_CloseAudio, Mix_QuerySpec = &::Mix_QuerySpec;
    Mix_AllocateChannels = &::Mix_AllocateChannels, Mix_QuickLoad_RAW = &::Mix_QuickLoad_RAW;
    Mix_FreeChunk = &::Mix_FreeChunk, Mix_PlayChannel = &::Mix_PlayChannel, Mix_HaltChannel = &::Mix_HaltChannel;
    Mix_Playing = &::Mix_Playing, Mix_Volume = &::Mix_Volume, Mix_Pause = &::Mix_Pause, Mix_Resume = &::Mix_Resume;
    return true;
  }();
#else
  static const bool loaded = [] {
    void* lib = OpenSharedLibrary({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    // The chain stops at the first missing symbol, so a library lacking one function counts as not
    // loaded at all.
    return lib && BindSymbol(lib, "Mix_OpenAudio", Mix_OpenAudio) && BindSymbol(lib, "Mix_CloseAudio", Mix_CloseAudio) &&
           BindSymbol(lib, "Mix_QuerySpec", Mix_QuerySpec) && BindSymbol(lib, "Mix_AllocateChannels", Mix_AllocateChannels) &&
           BindSymbol(lib, "Mix_QuickLoad_RAW", Mix_QuickLoad_RAW) && BindSymbol(lib, "Mix_FreeChunk", Mix_FreeChunk) &&
           BindSymbol(lib, "Mix_PlayChannel", Mix_PlayChannel) && BindSymbol(lib, "Mix_HaltChannel", Mix_HaltChannel) &&
           BindSymbol(lib, "Mix_Playing", Mix_Playing) && BindSymbol(lib, "Mix_Volume", Mix_Volume) &&
           BindSymbol(lib, "Mix_Pause", Mix_Pause) && BindSymbol(lib, "Mix_Resume", Mix_Resume);
  }();
#endif
  return loaded;
}
}  // namespace

// ---- device data of a clip ------------------------------------------------------------------

struct AudioClip::Device {
  // The chunk points into this buffer, so it must not be resized or freed while the chunk exists.
  std::vector<uint8_t> pcm;  // in the device format
  Mix_Chunk* chunk = nullptr;
};

namespace {

// One started sound. The shared pointer keeps the clip alive for as long as the voice is in the
// table.
struct Voice {
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float start = 0;
  // -1 marks a silent voice, one that is timed by the clock.
  int channel = -1;
};

struct State {
  bool open = false;
  int format = 0, channels = 0, frequency = 0;
  // Ids start at 1, which leaves 0 free to mean no voice, both for callers and in channelOwner.
  int nextVoice = 1;
  std::map<int, Voice> voices;
  // Nodes of ended voices, kept for the next ones: a sound played again and again allocates nothing.
  std::vector<std::map<int, Voice>::node_type> spareVoices;
  // The mixer reuses a channel once its sound has ended. Comparing the id here tells a voice
  // whether the channel is still its own.
  std::vector<int> channelOwner;  // voice id per mixer channel
  std::vector<AudioEvent> events;
  bool hooked = false;
};

State& S() {
  // Never deleted, so an AudioSource destroyed during program exit can still call Audio::Stop.
  static State* s = new State();
  return *s;
}

float Now() { return Time::unscaledTime; }

constexpr size_t kMaxEvents = 1000;  // reserved once: the log never grows in play
constexpr size_t kSpareVoices = 64;

void Log(const char* what, const AudioClip* clip, bool loop) {
  auto& ev = S().events;
  // At 1000 entries the oldest 100 go, leaving 901 after the push; the reserved capacity is never
  // exceeded.
  if (ev.size() >= kMaxEvents) ev.erase(ev.begin(), ev.begin() + 100);
  ev.push_back({what, clip ? clip->name() : std::string(), loop, Now()});
}

// Called from Init and from Play, so a world reset also stops voices when no device was ever
// opened.
void Hook() {
  State& s = S();
  if (s.hooked) return;
  s.hooked = true;
  s.spareVoices.reserve(kSpareVoices);
  s.events.reserve(kMaxEvents);
  World::Get().resetting.Add([] {
    Audio::StopAll();
    Audio::ClearEvents();
  });
  World::Get().applicationPaused.Add([](bool paused) {
    // Without an open device the mixer pointers may still be null. Channel -1 below means all
    // channels.
    if (!S().open) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
  });
}

// The deleter of a clip's device data. The chunk goes first, while the samples it points to still
// exist.
void FreeDevice(AudioClip::Device* d) {
  if (!d) return;
  if (d->chunk) Mix_FreeChunk(d->chunk);  // a quick-loaded chunk does not own its buffer
  delete d;
}

// Converts the clip to the device format once; later plays reuse it.
Mix_Chunk* ChunkFor(AudioClip* clip) {
  State& s = S();
  // Null means the voice runs silently; callers do not treat it as an error.
  if (!s.open || !clip) return nullptr;
  if (clip->device() && clip->device()->chunk) return clip->device()->chunk;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels()), clip->frequency(), SDL_AudioFormat(s.format),
                        Uint8(s.channels), s.frequency) < 0) {
    Debug::LogError("Audio: cannot convert ", clip->name(), ": ", SDL_GetError());
    return nullptr;
  }
  auto* d = new AudioClip::Device();
  size_t bytes = clip->samples().size() * sizeof(int16_t);
  cvt.len = int(bytes);
  // SDL converts in place and needs len times len_mult bytes. Mono to stereo alone turns 1000
  // bytes into 2000.
  d->pcm.resize(size_t(bytes) * size_t(std::max(cvt.len_mult, 1)));
  if (bytes) std::memcpy(d->pcm.data(), clip->samples().data(), bytes);
  if (cvt.needed) {
    cvt.buf = d->pcm.data();
    SDL_ConvertAudio(&cvt);
    d->pcm.resize(size_t(cvt.len_cvt));
  }
  // The chunk is made only after the last resize, when the buffer's address and length are final.
  d->chunk = Mix_QuickLoad_RAW(d->pcm.data(), Uint32(d->pcm.size()));
  clip->SetDevice(std::unique_ptr<AudioClip::Device, void (*)(AudioClip::Device*)>(d, FreeDevice));
  return d->chunk;
}

// With a channel, a voice lives while it still owns that channel and the mixer is playing it.
// Without one, a loop lives until stopped and any other voice until its clip's length has passed:
// a 0.5 s clip started at 10 s is over at 10.5 s.
bool Alive(const Voice& v, int id) {
  State& s = S();
  if (s.open && v.channel >= 0) {
    return v.channel < int(s.channelOwner.size()) && s.channelOwner[size_t(v.channel)] == id &&
           Mix_Playing(v.channel);
  }
  return v.loop || Now() - v.start < v.clip->length();
}

// Removes a voice from the table, keeping its node (without the clip) for a later voice.
std::map<int, Voice>::iterator EraseVoice(std::map<int, Voice>::iterator it) {
  State& s = S();
  // Taken before the extract, which makes the old iterator unusable for stepping on.
  auto next = std::next(it);
  auto node = s.voices.extract(it);
  // Emptying the voice drops its clip reference, so a spare node keeps no clip alive.
  node.mapped() = Voice{};
  if (s.spareVoices.size() < kSpareVoices) s.spareVoices.push_back(std::move(node));
  return next;
}

void AddVoice(int id, Voice v) {
  State& s = S();
  if (s.spareVoices.empty()) {
    s.voices.emplace(id, std::move(v));
    return;
  }
  auto node = std::move(s.spareVoices.back());
  s.spareVoices.pop_back();
  // A map key can be changed only while its node is outside the map.
  node.key() = id;
  node.mapped() = std::move(v);
  s.voices.insert(std::move(node));
}

// Drops ended voices. EraseVoice returns the following entry, so removal does not break the walk.
void Prune() {
  State& s = S();
  for (auto it = s.voices.begin(); it != s.voices.end();)
    it = Alive(it->second, it->first) ? std::next(it) : EraseVoice(it);
}

}  // namespace

// ---- Audio ----------------------------------------------------------------------------------

bool Audio::Init() {
  State& s = S();
  Hook();
  if (s.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning("Audio: no audio system (", SDL_GetError(), "); sound is off");
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // SDL's dummy driver plays nothing, so it is treated as no device and voices are timed by the
  // clock instead.
  if (driver && std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (!LoadMixer()) {
    Debug::LogWarning("Audio: the mixer library is missing; sound is off");
    // Each failure after the subsystem started undoes that start, since SDL counts starts and
    // stops.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // A small buffer keeps effects responsive; the mixer runs on its own thread.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Debug::LogWarning("Audio: cannot open the device (", Mix_GetError(), "); sound is off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  // The device may open with other values than requested; ChunkFor converts to what is read back
  // here.
  Mix_QuerySpec(&s.frequency, &format, &s.channels);
  s.format = format;
  Mix_AllocateChannels(16);
  // One entry per allocated channel, with 0 for unowned.
  s.channelOwner.assign(16, 0);
  s.open = true;
  s.voices.clear();  // silent voices have no channel; they end here
  return true;
}

void Audio::Shutdown() {
  State& s = S();
  if (!s.open) return;
  // Channels are silenced before the clips' sample buffers are freed below.
  Mix_HaltChannel(-1);
  s.voices.clear();
  // Chunks belong to clips; the cache is dropped so none outlives the mixer.
  AudioClip::ClearCache();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool Audio::deviceOpen() { return S().open; }

// Returns 0 only for a null clip. If conversion fails or no channel can be had, the voice still
// gets an id and runs silently.
int Audio::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, bool oneShot) {
  Hook();
  if (!clip) return 0;
  State& s = S();
  Prune();
  Voice v{clip, loop, Now(), -1};
  if (s.open) {
    if (Mix_Chunk* chunk = ChunkFor(clip.get())) {
      // Channel -1 asks for any free one; a loop count of -1 repeats forever and 0 plays once.
      int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      if (ch < 0) {
        // An argument of -1 only reads the channel count. When all 16 are busy the pool grows to
        // 32, and channelOwner with it.
        int n = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(n * 2);
        s.channelOwner.resize(size_t(n) * 2, 0);
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      }
      if (ch >= 0) {
        if (ch >= int(s.channelOwner.size())) s.channelOwner.resize(size_t(ch) + 1, 0);
        // Set on every play, because a channel keeps the volume of its previous sound. The range 0
        // to 1 maps to 0 to 128, so 0.5 gives 64.
        Mix_Volume(ch, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
        v.channel = ch;
      }
    }
  }
  int id = s.nextVoice++;
  // Replaces the id of the channel's former voice, which from then on counts as ended.
  if (v.channel >= 0) s.channelOwner[size_t(v.channel)] = id;
  AddVoice(id, std::move(v));
  Log(oneShot ? "oneshot" : "play", clip.get(), loop);
  return id;
}

// Unknown ids, 0 among them, are ignored, so stopping twice does no harm.
void Audio::Stop(int voice) {
  State& s = S();
  auto it = s.voices.find(voice);
  if (it == s.voices.end()) return;
  // A voice that had already ended by itself leaves no "stop" in the log.
  if (Alive(it->second, voice)) Log("stop", it->second.clip.get(), it->second.loop);
  // Without the ownership test, stopping an ended voice would cut off a newer sound on the same
  // channel.
  if (s.open && it->second.channel >= 0 && s.channelOwner[size_t(it->second.channel)] == voice) {
    Mix_HaltChannel(it->second.channel);
    s.channelOwner[size_t(it->second.channel)] = 0;
  }
  EraseVoice(it);
}

bool Audio::IsPlaying(int voice) {
  auto it = S().voices.find(voice);
  return it != S().voices.end() && Alive(it->second, voice);
}

float Audio::TimeOf(int voice) {
  auto it = S().voices.find(voice);
  if (it == S().voices.end() || !Alive(it->second, voice)) return 0;
  float t = Now() - it->second.start, len = it->second.clip->length();
  // A loop wraps: 5 s into a 2 s clip gives 1 s. The length test avoids fmod by zero.
  return it->second.loop && len > 0 ? std::fmod(t, len) : std::min(t, len);
}

// Has no effect on silent voices or on a voice whose channel has passed to another.
void Audio::SetVolume(int voice, float volume) {
  State& s = S();
  auto it = s.voices.find(voice);
  if (it == s.voices.end() || !s.open || it->second.channel < 0) return;
  if (s.channelOwner[size_t(it->second.channel)] == voice)
    Mix_Volume(it->second.channel, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void Audio::StopAll() {
  State& s = S();
  // The ids are copied first, because Stop erases from the map being walked.
  std::vector<int> ids;
  for (auto& [id, v] : s.voices) ids.push_back(id);
  for (int id : ids) Stop(id);
}

int Audio::playingCount() {
  // Ended voices are removed only when something prunes, so they must go before counting.
  Prune();
  return int(S().voices.size());
}

const std::vector<AudioEvent>& Audio::events() { return S().events; }
void Audio::ClearEvents() { S().events.clear(); }

// ---- AudioClip ------------------------------------------------------------------------------

namespace {

struct ClipCache {
  std::vector<std::string> extraRoots;
  // Keyed by the path as given to Load, without root or extension.
  std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

ClipCache& Cache() {
  static ClipCache* c = new ClipCache();
  return *c;
}

// Reads a WAV file into 16-bit samples, keeping its own rate and channel count; matching the
// device is left to ChunkFor. Returns null on failure.
std::shared_ptr<AudioClip> DecodeWav(const std::string& name, const std::string& file) {
  SDL_AudioSpec format;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &buf, &len)) {
    Debug::LogError("AudioClip: cannot read ", file, ": ", SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  int rc = SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels, format.freq);
  if (rc < 0) {
    SDL_FreeWAV(buf);
    Debug::LogError("AudioClip: unsupported format in ", file);
    return nullptr;
  }
  // Sized for conversion in place: 8-bit input doubles, so 1000 bytes need 2000.
  std::vector<uint8_t> bytes(size_t(len) * size_t(std::max(cvt.len_mult, 1)));
  std::memcpy(bytes.data(), buf, len);
  SDL_FreeWAV(buf);
  size_t outLen = len;
  if (cvt.needed) {
    cvt.buf = bytes.data();
    cvt.len = int(len);
    SDL_ConvertAudio(&cvt);
    outLen = size_t(cvt.len_cvt);
  }
  // Rounds down to whole samples: 7 bytes give 3 samples and the last byte is dropped.
  std::vector<int16_t> samples(outLen / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  return std::make_shared<AudioClip>(name, std::move(samples), format.freq, format.channels);
}

// Compares whole path components, so "a/../b" is refused while a name such as "a..b" passes.
bool SafeRelative(const std::string& path) {
  std::filesystem::path p(path);
  if (path.empty() || p.is_absolute()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency), channels_(std::max(channels, 1)) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int frequency,
                                                  int channels) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), frequency, channels);
}

void AudioClip::AddSearchRoot(const std::string& dir) { Cache().extraRoots.push_back(dir); }

// The order decides which file wins: added directories come first, the source tree's resources
// last.
std::vector<std::string> AudioClip::SearchRoots() {
  std::vector<std::string> roots = Cache().extraRoots;
#ifdef ZN_GENERATED_DIR
  roots.push_back(ZN_GENERATED_DIR);
#endif
  // SDL returns the path with a trailing separator, hence the plain append, and the caller must
  // free it. It can be null.
  if (char* base = SDL_GetBasePath()) {
    roots.push_back(std::string(base) + "generated");
    roots.push_back(std::string(base) + "resources");
    SDL_free(base);
  }
#ifdef ZN_SOURCE_DIR
  roots.push_back(std::string(ZN_SOURCE_DIR) + "/resources");
#endif
  return roots;
}

std::string AudioClip::Resolve(const std::string& path) {
  // Paths come from templates: keep them inside the roots.
  if (!SafeRelative(path)) return {};
  std::error_code ec;
  for (const std::string& root : SearchRoots()) {
    // "sfx/tap" becomes sfx/tap.wav under each root in turn, and the first regular file is taken.
    std::filesystem::path f = std::filesystem::path(root) / (path + ".wav");
    if (std::filesystem::is_regular_file(f, ec)) return f.string();
  }
  return {};
}

// Only successes are cached; a missing or unreadable sound is searched for and logged again on
// each call.
std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  auto& cache = Cache().clips;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string file = Resolve(path);
  if (file.empty()) {
    Debug::LogError("AudioClip: no sound \"", path, "\"");
    return nullptr;
  }
  auto clip = DecodeWav(path, file);
  if (!clip) return nullptr;
  ChunkFor(clip.get());  // convert now rather than on the first play
  cache[path] = clip;
  return clip;
}

void AudioClip::ClearCache() {
  // Clips may be held elsewhere and outlive the cache, so their device data is dropped explicitly.
  // A later play converts them again.
  for (auto& [k, c] : Cache().clips) c->SetDevice({nullptr, nullptr});
  Cache().clips.clear();
}

// ---- AudioSource ----------------------------------------------------------------------------

ZN_REGISTER(AudioSource)

AudioSource::~AudioSource() {
  if (voice_) Audio::Stop(voice_);
  if (oneShot_) Audio::Stop(oneShot_);
}

void AudioSource::Fields(FieldVisitor& v) {
  v("clip", clip);
  v("loop", loop);
  v("volume", volume);
  v("mute", mute);
  v("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
  // Runs at every enabling, so a source switched off and on starts its clip from the beginning.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Restarts rather than layers: the previous voice is stopped first, so a source has at most one
// main voice.
void AudioSource::Play() {
  if (voice_) Audio::Stop(voice_);
  voice_ = clip ? Audio::Play(clip, loop, EffectiveVolume()) : 0;
}

void AudioSource::Stop() {
  if (voice_) Audio::Stop(voice_);
  if (oneShot_) Audio::Stop(oneShot_);
  voice_ = oneShot_ = 0;
}

// Uses a voice of its own, leaving the main clip running, but a new effect cuts off this source's
// previous one.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& effect, float volumeScale) {
  if (oneShot_) Audio::Stop(oneShot_);
  // Kept so that a later SetVolume can work out the running effect's level again.
  oneShotScale_ = volumeScale;
  oneShot_ = effect ? Audio::Play(effect, false, EffectiveVolume(volumeScale), true) : 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::IsPlaying(voice_); }
bool AudioSource::isPlayingOneShot() const { return oneShot_ && Audio::IsPlaying(oneShot_); }
float AudioSource::time() const { return voice_ ? Audio::TimeOf(voice_) : 0.f; }

void AudioSource::SetVolume(float v) {
  volume = v;
  // Either id may be 0 or long ended; Audio::SetVolume ignores such voices.
  Audio::SetVolume(voice_, EffectiveVolume());
  Audio::SetVolume(oneShot_, EffectiveVolume(oneShotScale_));
}

void AudioSource::SetMute(bool m) {
  mute = m;
  // Passing the unchanged volume makes SetVolume work out both voices' levels again, now with the
  // new flag.
  SetVolume(volume);
}

}  // namespace zn
