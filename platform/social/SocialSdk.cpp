#include "platform/social/SocialSdk.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace zn {

namespace {
std::unique_ptr<SocialSdk>& Slot() {
  static std::unique_ptr<SocialSdk> sdk;
  return sdk;
}

std::string UtcNowText() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}
}  // namespace

SocialSdk& SocialSdk::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<DesktopSocialSdk>();
  return *s;
}

std::unique_ptr<SocialSdk> SocialSdk::Install(std::unique_ptr<SocialSdk> sdk) {
  std::swap(Slot(), sdk);
  return sdk;
}

void DesktopSocialSdk::Init(std::function<void()> onInit) {
  initialized_ = true;
  if (onInit) onInit();
}

std::string DesktopSocialSdk::FilePath() const {
  std::string dir = dir_.empty() ? Prefs::dataDir() : dir_;
  return (std::filesystem::path(dir) / kFileName).string();
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   const EventParams& params) {
  nlohmann::ordered_json line;
  line["time"] = UtcNowText();
  line["event"] = name;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (auto& [k, v] : params) std::visit([&p, &k](const auto& x) { p[k] = x; }, v);
  line["params"] = std::move(p);
  if (valueToSum) line["value"] = *valueToSum;
  std::string path = FilePath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) throw std::runtime_error("cannot append to " + path);
  out << line.dump() << '\n';
}

}  // namespace zn
