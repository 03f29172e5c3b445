/*
 * Keeps a list of timed reminders and shows each one once its due time has passed. Changes to the
 * list go through Write, which updates the in-memory copy and the JSON file together, or memory
 * alone when there is no folder. Load fills that copy from the file when the path is new, and both
 * keep the earliest due time in nextDue_. The end-of-frame hook calls Deliver, which compares that
 * time with the clock before doing any further work.
 */
#include "platform/notifications/LocalNotifications.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/PlatformFiles.h"

extern char** environ;

namespace zn {

namespace {
std::unique_ptr<LocalNotifications>& Slot() {
  static std::unique_ptr<LocalNotifications> s;
  return s;
}

std::string ColorText(Color c) {
  // Clamping comes before scaling so each channel fits two hex digits: 0.5 becomes 127.5, rounds
  // to 128 and prints as 80.
  auto b = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}
Color ParseColor(const std::string& s) {
  unsigned r = 0, g = 0, bl = 0, a = 255;
  // Alpha starts at 255, so a six-digit text such as "#FF8000" reads as opaque. Text that is too
  // short or lacks the "#" gives opaque black.
  if (s.size() >= 7 && s[0] == '#') std::sscanf(s.c_str() + 1, "%02x%02x%02x%02x", &r, &g, &bl, &a);
  return Color::FromRGBA8(uint8_t(r), uint8_t(g), uint8_t(bl), uint8_t(a));
}
std::string LocalTimeText(int64_t ms) {
  std::time_t t = std::time_t(ms / 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}
#ifndef __EMSCRIPTEN__
bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream ss(path);
  std::string dir;
  while (std::getline(ss, dir, ':'))
    if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}
#endif
}  // namespace

LocalNotifications& LocalNotifications::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<DesktopLocalNotifications>();
  return *s;
}

std::unique_ptr<LocalNotifications> LocalNotifications::Install(std::unique_ptr<LocalNotifications> s) {
  // After the swap the parameter holds the previous scheduler, which passes to the caller.
  std::swap(Slot(), s);
  return s;
}

void LocalNotifications::InstallDelivery() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().AddHook(FramePhase::EndOfFrame, [] {
    static double next = 0;
    if (Time::realtimeSinceStartup < next) return;
    next = Time::realtimeSinceStartup + 1;
    // Reads the slot directly instead of calling Get, so delivery itself never creates a
    // scheduler. An installed scheduler of another type fails the cast and is passed over.
    if (auto* d = dynamic_cast<DesktopLocalNotifications*>(Slot().get())) d->Deliver(DesktopLocalNotifications::NowUnixMs());
  });
}

int64_t DesktopLocalNotifications::NowUnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

const std::string& DesktopLocalNotifications::FilePath() const {
  const std::string& dir = dir_.empty() ? PlatformDataDir() : dir_;
  // The path is rebuilt only when the folder differs from the remembered one. An empty folder
  // gives an empty path, which the other methods take as the sign to work in memory.
  if (dir != pathDir_) {
    pathDir_ = dir;
    path_ = dir.empty() ? std::string() : (std::filesystem::path(dir) / kFileName).string();
  }
  return path_;
}

std::vector<ScheduledNotification> DesktopLocalNotifications::Scheduled() const {
  if (FilePath().empty()) return memory_;
  return Load();
}

const std::vector<ScheduledNotification>& DesktopLocalNotifications::Load() const {
  const std::string& path = FilePath();
  if (loaded_ && loadedFrom_ == path) return cache_;
  // Marked as loaded before the file is opened, so a missing or damaged file counts as an empty
  // schedule and is not tried again each second.
  loaded_ = true;
  loadedFrom_ = path;
  nextDue_ = INT64_MAX;
  std::vector<ScheduledNotification>& list = cache_;
  list.clear();
  std::ifstream in(FilePath(), std::ios::binary);
  if (!in) return list;
  // With exceptions turned off, a parse failure yields a discarded value, which is not an array
  // and so takes the damaged-file branch below.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_array()) {
    // Kept aside for a look, never silently replaced by the next schedule.
    in.close();
    std::string aside = FilePath() + ".damaged";
    std::error_code ec;
    std::filesystem::rename(FilePath(), aside, ec);
    Debug::LogError("notifications: the schedule file ", FilePath(), " is damaged; ",
                    ec ? "it could not be moved aside: " + ec.message() : "kept as " + aside);
    return list;
  }
  for (auto& e : j) {
    if (!e.is_object()) continue;
    // A field of the wrong type reads as its default: a hand-edited file never stops the game.
    auto text = [&e](const char* key, const char* def) {
      auto it = e.find(key);
      return it != e.end() && it->is_string() ? it->get<std::string>() : std::string(def);
    };
    ScheduledNotification n;
    n.title = text("title", "");
    n.text = text("text", "");
    n.color = ParseColor(text("color", "#FFFFFFFF"));
    n.smallIcon = text("kind", "");
    n.largeIcon = text("largeIcon", "");
    auto due = e.find("dueUnixMs");
    // A missing or non-integer time becomes 0, which lies in the past, so that reminder is shown
    // at the next delivery.
    n.dueUnixMs = due != e.end() && due->is_number_integer() ? due->get<int64_t>() : 0;
    nextDue_ = std::min(nextDue_, n.dueUnixMs);
    list.push_back(std::move(n));
  }
  return list;
}

void DesktopLocalNotifications::Write(const std::vector<ScheduledNotification>& list) {
  if (FilePath().empty()) {
    memory_ = list;
    return;
  }
  // The cache changes before the disk does: if the write fails, the error is logged and the
  // running game still works from the new list.
  cache_ = list;
  loaded_ = true;
  loadedFrom_ = FilePath();
  // Computed afresh from the whole list, because the entry that held the earliest time may just
  // have been removed. An empty list leaves INT64_MAX, so nothing is ever due.
  nextDue_ = INT64_MAX;
  for (auto& n : list) nextDue_ = std::min(nextDue_, n.dueUnixMs);
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (auto& n : list) {
    nlohmann::ordered_json e;
    e["title"] = n.title;
    e["text"] = n.text;
    e["color"] = ColorText(n.color);
    e["kind"] = n.smallIcon;
    e["largeIcon"] = n.largeIcon;
    // Readable local time for a person opening the file; Load takes the time from dueUnixMs alone.
    e["due"] = LocalTimeText(n.dueUnixMs);
    e["dueUnixMs"] = n.dueUnixMs;
    j.push_back(std::move(e));
  }
  std::string why;
  if (!WriteFileAtomically(FilePath(), j.dump(1) + "\n", why)) Debug::LogError("notifications: ", why);
}

void DesktopLocalNotifications::CancelAll() { Write({}); }

void DesktopLocalNotifications::Schedule(double delaySeconds, const std::string& title, const std::string& text,
                                         Color color, const std::string& smallIcon, const std::string& largeIcon) {
  auto list = Scheduled();
  // The delay is cut to whole milliseconds, so 1.5 s adds 1500. A zero or negative delay is due at
  // the next delivery.
  list.push_back({title, text, color, smallIcon, largeIcon, NowUnixMs() + int64_t(delaySeconds * 1000)});
  Write(list);
}

void DesktopLocalNotifications::Append(std::vector<ScheduledNotification>& list, const std::vector<ReminderRequest>& requests) {
  // One clock reading serves the whole batch, so reminders 60 s and 120 s away end up exactly
  // 60000 ms apart.
  const int64_t now = NowUnixMs();
  for (const ReminderRequest& r : requests)
    list.push_back({r.title, r.text, r.color, r.smallIcon, r.largeIcon, now + int64_t(r.delaySeconds * 1000)});
}

void DesktopLocalNotifications::ScheduleAll(const std::vector<ReminderRequest>& requests) {
  if (requests.empty()) return;
  auto list = Scheduled();
  Append(list, requests);
  Write(list);
}

void DesktopLocalNotifications::ReplaceAll(const std::vector<ReminderRequest>& requests) {
  // Starts from an empty list instead of calling CancelAll, so the file goes straight from the old
  // schedule to the new one. An empty request list therefore clears the schedule.
  std::vector<ScheduledNotification> list;
  Append(list, requests);
  Write(list);
}

#ifdef __EMSCRIPTEN__
// A page cannot start programs: a due reminder shows as the browser's notification while the page is
// open, when the player has allowed them.
EM_JS(int, zn_notify, (const char* title, const char* text), {
  if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
  try { new Notification(UTF8ToString(title), { body: UTF8ToString(text) }); return 1; } catch (e) { return 0; }
});

bool DesktopLocalNotifications::Present(const ScheduledNotification& n) {
  if (zn_notify(n.title.c_str(), n.text.c_str())) return true;
  Debug::Log("reminder: ", n.title, ": ", n.text);
  return false;
}
#else
bool DesktopLocalNotifications::Present(const ScheduledNotification& n) {
  // Checked once per process: both the program and a session bus address must be present.
  static const bool desktop = OnPath("notify-send") && std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (desktop) {
    // Arguments go straight to the program (no shell), and "--" ends its options, so no text can
    // change what runs or how (a title starting with "-" stays a title).
    std::vector<std::string> args{"notify-send", "--app-name=ZEPHYR NOOK", "--", n.title, n.text};
    std::vector<char*> argv;
    // argv points into the strings held by args, so args must stay alive and unchanged until the
    // spawn call returns. The null added below ends the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      // Waiting reaps the child and gives its exit status; anything but a normal exit with 0 falls
      // through to the log.
      if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    }
  }
  Debug::Log("reminder: ", n.title, ": ", n.text);
  return false;
}
#endif

int DesktopLocalNotifications::Deliver(int64_t nowUnixMs) {
  // The comma runs Load first so that nextDue_ is current when compared. A reminder due at 5000 is
  // left alone at 4999 and shown at 5000. Memory mode skips this shortcut, since Write does not
  // maintain nextDue_ there.
  if (!FilePath().empty() && (Load(), nextDue_ > nowUnixMs)) return 0;  // nothing due: no copy, no file
  auto list = Scheduled();
  std::vector<ScheduledNotification> keep;
  int shown = 0;
  for (auto& n : list) {
    if (n.dueUnixMs <= nowUnixMs) {
      // The result is not used: a reminder that only reached the log also counts as shown and
      // leaves the schedule.
      Present(n);
      ++shown;
    } else {
      keep.push_back(n);
    }
  }
  if (shown) Write(keep);
  return shown;
}

}  // namespace zn
