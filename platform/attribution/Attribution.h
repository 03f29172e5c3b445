// The attribution SDK as the game sees it: the device's attribution identifier, if it has one.
#pragma once

#include <memory>
#include <string>

namespace zn {

class Attribution {
 public:
  virtual ~Attribution() = default;
  // Empty when the SDK has no identifier for this device (yet).
  virtual std::string DeviceId() = 0;

  // The installed implementation (the desktop one unless another was installed).
  static Attribution& Get();
  // Installs an implementation; null puts the desktop one back. Returns the previous one.
  static std::unique_ptr<Attribution> Install(std::unique_ptr<Attribution> sdk);
};

// Desktop: a random identifier made on first use and kept in a file, so it is stable per install.
// Without a file path it lives for the run only.
class DesktopAttribution : public Attribution {
 public:
  explicit DesktopAttribution(std::string idFile = {});
  std::string DeviceId() override;

 private:
  std::string file_;
  std::string id_;
};

// Test double: answers what it is told.
class FakeAttribution : public Attribution {
 public:
  explicit FakeAttribution(std::string id = {}) : id(std::move(id)) {}
  std::string DeviceId() override { ++calls; return id; }
  std::string id;
  int calls = 0;
};

}  // namespace zn
