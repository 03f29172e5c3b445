// The local-notification scheduler: cancel everything this application scheduled, and schedule a
// reminder after a delay with a title, a text, a small-icon colour and an icon kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zn {

struct ScheduledNotification {
  std::string title;
  std::string text;
  Color color;
  std::string smallIcon;  // icon kind ("message" style)
  std::string largeIcon;  // "app": the application icon
  int64_t dueUnixMs = 0;
};

// One reminder to schedule, `delaySeconds` from now.
struct ReminderRequest {
  double delaySeconds = 0;
  std::string title, text;
  Color color;
  std::string smallIcon, largeIcon;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void CancelAll() = 0;
  virtual void Schedule(double delaySeconds, const std::string& title, const std::string& text, Color color,
                        const std::string& smallIcon, const std::string& largeIcon) = 0;
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
  // Several reminders at once; a scheduler that stores them may store them in one write.
  virtual void ScheduleAll(const std::vector<ReminderRequest>& list) {
    for (const ReminderRequest& r : list) Schedule(r.delaySeconds, r.title, r.text, r.color, r.smallIcon, r.largeIcon);
  }
  // Everything scheduled before cancelled and these scheduled instead: one change of the schedule.
  virtual void ReplaceAll(const std::vector<ReminderRequest>& list) {
    CancelAll();
    ScheduleAll(list);
  }

  static LocalNotifications& Get();
  // Null puts the desktop scheduler back. Returns the previous one.
  static std::unique_ptr<LocalNotifications> Install(std::unique_ptr<LocalNotifications> s);
  // While the game runs, delivers due reminders of the installed scheduler about once a second.
  static void InstallDelivery();
};

// Desktop: the schedule is kept in notifications.json in the platform data folder (or `dir`), and in
// memory only while neither is set. The file is read once and written on every change; delivery
// checks the next due time in memory, so a steady frame reads no file. A due reminder is shown through the desktop's notification service when it has one
// (notify-send on a session bus), otherwise written to the log; then it leaves the file.
class DesktopLocalNotifications : public LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";
  explicit DesktopLocalNotifications(std::string dir = {}) : dir_(std::move(dir)) {}
  void CancelAll() override;
  void Schedule(double delaySeconds, const std::string& title, const std::string& text, Color color,
                const std::string& smallIcon, const std::string& largeIcon) override;
  void ScheduleAll(const std::vector<ReminderRequest>& list) override;
  void ReplaceAll(const std::vector<ReminderRequest>& list) override;  // one write
  std::vector<ScheduledNotification> Scheduled() const override;
  // Shows and removes every reminder due at nowMs; returns how many.
  int Deliver(int64_t nowUnixMs);
  // Made again only when the data folder changes: delivery asks for it every second.
  const std::string& FilePath() const;
  static int64_t NowUnixMs();

 private:
  void Write(const std::vector<ScheduledNotification>& list);
  static void Append(std::vector<ScheduledNotification>& list, const std::vector<ReminderRequest>& requests);
  const std::vector<ScheduledNotification>& Load() const;
  static bool Present(const ScheduledNotification& n);
  std::string dir_;
  std::vector<ScheduledNotification> memory_;
  // The schedule as last read from or written to `loadedFrom_`, and its earliest due time.
  mutable std::vector<ScheduledNotification> cache_;
  mutable std::string loadedFrom_;
  mutable bool loaded_ = false;
  mutable int64_t nextDue_ = INT64_MAX;
  mutable std::string pathDir_, path_;
};

// Test double.
class FakeLocalNotifications : public LocalNotifications {
 public:
  void CancelAll() override {
    ++cancels;
    list.clear();
  }
  void Schedule(double delaySeconds, const std::string& title, const std::string& text, Color color,
                const std::string& smallIcon, const std::string& largeIcon) override {
    list.push_back({title, text, color, smallIcon, largeIcon, int64_t(delaySeconds * 1000)});
    delays.push_back(delaySeconds);
  }
  std::vector<ScheduledNotification> Scheduled() const override { return list; }
  std::vector<ScheduledNotification> list;  // dueUnixMs holds the delay in ms
  std::vector<double> delays;
  int cancels = 0;
};

}  // namespace zn
