#include "platform/social/SocialSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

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
    if (it->frame < Time::frameCount) {
      due.push_back(std::move(*it));
      it = q.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) p.done();
}
void InstallHook() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().AddHook(FramePhase::EndOfFrame, RunDue);
  World::Get().resetting.Add(Callback<>::Keyed(&installed, 0, [] { Queue().clear(); }));
}
}  // namespace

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
  if (pending_) return;
  pending_ = true;
  InstallHook();
  // The SDK object may be replaced before the frame ends; the completion then does nothing.
  Queue().push_back({Time::frameCount, [this, done = std::move(onInitComplete)] {
                       if (&SocialSdk::Get() != this) return;
                       initialized_ = true;
                       pending_ = false;
                       if (done) done();
                     }});
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, const Params& params) {
  std::string line = "social event " + name;
  for (auto& [k, v] : params) line += " " + k + "=" + v;
  Debug::LogVerbose(line);
  if (events.size() >= kMaxEvents) events.erase(events.begin());
  events.push_back({name, params});
}

}  // namespace zn
