// A sound decoded once (16-bit PCM) and cached by path, so playing never decodes. A plain 16-bit
// PCM file is read when its samples are first needed (its length comes from the header), so a run
// that never plays it, or plays it without a sound device, never reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zn {

class AudioClip {
 public:
  // `path` has no extension and is relative to the resource roots ("Audio/bg" finds
  // <generated>/Audio/bg.wav or resources/Audio/bg.wav). Null (and an error logged) when missing.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // A clip from samples in memory (interleaved when channels > 1).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int frequency,
                                                int channels = 1);
  // Roots searched before the built-in ones (generated clips, next to the program, resources/).
  static void AddSearchRoot(const std::string& dir);
  static std::vector<std::string> SearchRoots();
  // The file Load would read for `path`, or empty.
  static std::string Resolve(const std::string& path);
  static void ClearCache();

  AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int64_t frames() const { return frames_; }
  // Seconds.
  float length() const { return frequency_ > 0 ? float(double(frames()) / frequency_) : 0.f; }
  const std::vector<int16_t>& samples() const {
    if (!deferredFile_.empty()) ReadDeferred();
    return samples_;
  }
  // Whether the samples are still on disk (not read yet).
  bool deferred() const { return !deferredFile_.empty(); }
  // A clip whose samples are read from `file` (16-bit PCM, as the header said) on first use.
  static std::shared_ptr<AudioClip> Deferred(std::string name, std::string file, int frequency, int channels,
                                             int64_t frames);

  // Mixer-side data (converted to the device format when a device is open); backend use only.
  struct Device;
  Device* device() const { return device_.get(); }
  void SetDevice(std::unique_ptr<Device, void (*)(Device*)> d) { device_ = std::move(d); }

 private:
  void ReadDeferred() const;

  std::string name_;
  mutable std::vector<int16_t> samples_;
  mutable std::string deferredFile_;
  int frequency_ = 0;
  int channels_ = 1;
  mutable int64_t frames_ = 0;
  std::unique_ptr<Device, void (*)(Device*)> device_{nullptr, nullptr};
};

}  // namespace zn
