// A sound decoded once at load time (16-bit PCM) and cached by path, so playing never decodes.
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
  int64_t frames() const { return channels_ > 0 ? int64_t(samples_.size()) / channels_ : 0; }
  // Seconds.
  float length() const { return frequency_ > 0 ? float(double(frames()) / frequency_) : 0.f; }
  const std::vector<int16_t>& samples() const { return samples_; }

  // Mixer-side data (converted to the device format when a device is open); backend use only.
  struct Device;
  Device* device() const { return device_.get(); }
  void SetDevice(std::unique_ptr<Device, void (*)(Device*)> d) { device_ = std::move(d); }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int frequency_ = 0;
  int channels_ = 1;
  std::unique_ptr<Device, void (*)(Device*)> device_{nullptr, nullptr};
};

}  // namespace zn
