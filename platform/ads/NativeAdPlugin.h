// The platform's native-advert plug-in: an advert drawn outside the game's own interface, over the
// lower part of a popup while shown.
#pragma once

#include <memory>
#include <string>

namespace zn {

class NativeAdPlugin {
 public:
  virtual ~NativeAdPlugin() = default;
  virtual void Init(const std::string& placementId) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsAdLoaded() = 0;
  virtual bool IsAdValid() = 0;
  virtual bool Showing() const = 0;

  // The plug-in singleton ("getInstance"); null when the platform has none (then every call is a no-op).
  static NativeAdPlugin* GetInstance();
  // Null removes the plug-in. Returns the previous one.
  static std::unique_ptr<NativeAdPlugin> Install(std::unique_ptr<NativeAdPlugin> plugin);
};

// Desktop: a house panel drawn over the lower part of the screen while shown. Whether an advert is
// loaded and valid is a setting (`valid`), so both popup layouts can be seen.
class DesktopNativeAdPlugin : public NativeAdPlugin {
 public:
  explicit DesktopNativeAdPlugin(bool valid = true);
  ~DesktopNativeAdPlugin() override;
  void Init(const std::string& placementId) override { placement = placementId; }
  void Show() override;
  void Hide() override;
  bool IsAdLoaded() override { return valid; }
  bool IsAdValid() override { return valid; }
  bool Showing() const override;

  bool valid;
  std::string placement;

 private:
  struct View;
  std::unique_ptr<View> view_;
};

// Test double.
class FakeNativeAdPlugin : public NativeAdPlugin {
 public:
  void Init(const std::string& placementId) override { ++inits; placement = placementId; }
  void Show() override { ++shows; showing = true; }
  void Hide() override { ++hides; showing = false; }
  bool IsAdLoaded() override { return loaded; }
  bool IsAdValid() override { return valid; }
  bool Showing() const override { return showing; }
  bool loaded = true, valid = true, showing = false;
  int inits = 0, shows = 0, hides = 0;
  std::string placement;
};

}  // namespace zn
