/*
 * Records application events and completes initialisation on a later frame. Init queues its
 * completion, and an end-of-frame hook runs it once the frame counter has moved on. LogAppEvent
 * turns the parameters into text for the log and the in-memory list, then appends the typed values
 * to a file when a data folder exists.
 */
#include "platform/social/SocialSdk.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/PlatformFiles.h"

namespace zn {
namespace {
std::unique_ptr<SocialSdk>& Slot() {
  static std::unique_ptr<SocialSdk> slot;
  return slot;
}

// Completions waiting for a later frame, run at the end of a frame after the one that asked.
struct Pending {
  int64_t frame;
  std::function<void()> done;
};
std::vector<Pending>& Queue() {
  static std::vector<Pending> q;
  return q;
}
void RunDue() {
  auto& q = Queue();
  if (q.empty()) return;
  std::vector<Pending> due;
  for (auto it = q.begin(); it != q.end();) {
    // Work queued in frame 10 is skipped while the counter is still 10 and runs at the end of
    // frame 11.
    if (it->frame < Time::frameCount) {
      due.push_back(std::move(*it));
      it = q.erase(it);
    } else {
      ++it;
    }
  }
  // Completions run after they have left the queue, so one that calls Init again can add to the
  // queue without disturbing the loop above.
  for (auto& p : due) p.done();
}
void InstallHook() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().AddHook(FramePhase::EndOfFrame, RunDue);
  World::Get().resetting.Add(Callback<>::Keyed(&installed, 0, [] { Queue().clear(); }));
}

std::string UtcNowText() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}
}  // namespace

std::string EventValueText(const EventValue& v) {
  std::ostringstream s;
  // The classic locale keeps the decimal point a point. Default stream precision applies, so
  // 0.1234567 becomes "0.123457".
  s.imbue(std::locale::classic());
  std::visit([&s](const auto& x) { s << x; }, v);
  return s.str();
}

SocialEvent SocialSdk::MakeEvent(const std::string& name, const Params& params) {
  SocialEvent e{name, {}, params};
  // With a repeated key the last value wins in the text map, while `values` keeps both entries.
  for (auto& [k, v] : params) e.params[k] = EventValueText(v);
  return e;
}

SocialSdk& SocialSdk::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<DesktopSocialSdk>();
  return *s;
}

std::unique_ptr<SocialSdk> SocialSdk::Install(std::unique_ptr<SocialSdk> sdk) {
  auto previous = std::move(Slot());
  Slot() = std::move(sdk);
  return previous;
}

void DesktopSocialSdk::Init(std::function<void()> onInitComplete) {
  // A second Init during the wait is ignored along with its callback.
  if (pending_) return;
  pending_ = true;
  InstallHook();
  // The SDK object may be replaced before the frame ends; the completion then does nothing.
  Queue().push_back({Time::frameCount, [this, done = std::move(onInitComplete)] {
                       // This comparison must stay ahead of the member writes, as the object may
                       // already be destroyed.
                       if (&SocialSdk::Get() != this) return;
                       // Both flags are settled before the callback, so it sees an initialised
                       // SDK.
                       initialized_ = true;
                       pending_ = false;
                       if (done) done();
                     }});
}

std::string DesktopSocialSdk::FilePath() {
  const std::string& dir = PlatformDataDir();
  return dir.empty() ? std::string() : (std::filesystem::path(dir) / kFileName).string();
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, const Params& params) {
  SocialEvent e = MakeEvent(name, params);
  std::string line = "social event " + name;
  for (auto& [k, v] : params) line += " " + k + "=" + e.params[k];
  Debug::LogVerbose(line);
  if (events.size() >= kMaxEvents) events.erase(events.begin());
  events.push_back(std::move(e));

  std::string path = FilePath();
  if (path.empty()) return;
  nlohmann::ordered_json j;
  j["time"] = UtcNowText();
  j["event"] = name;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (auto& param : params) {
    const std::string& key = param.first;
    // The visit stores the value with its own type, so the number 3 is written as 3 and not "3".
    std::visit([&p, &key](const auto& x) { p[key] = x; }, param.second);
  }
  j["params"] = std::move(p);
  std::string why;
  // By now the event is already in `events`, so a failed append throws without losing it from
  // memory.
  if (!AppendToFile(path, j.dump() + "\n", why, kMaxFileBytes)) throw std::runtime_error(why);
}

}  // namespace zn
