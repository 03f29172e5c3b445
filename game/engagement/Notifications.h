// Twice-daily reminder notifications (13:00 and 17:00 local time), laid out over a year from the first
// scheduling; each run (once the player is past level 5) schedules the next 22 from now.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/time/DateTime.h"
#include "platform/notifications/LocalNotifications.h"

class Notifications : public zn::Component {
  ZN_COMPONENT(Notifications, zn::Component)
 public:
  static constexpr const char* kFirstTimeKey = "Notifications_FIRST_TIME";
  static constexpr int kScheduleCount = 22;
  static inline zn::Ref<Notifications> Instance;

  std::vector<std::string> _msgList;
  bool _finish = false;

  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Once per run: cancel what was scheduled before and schedule the next reminders, as one change.
  void RegisterNoti();
  // The anchor: the stored first-scheduling day at 13:00 (stored now when absent). Throws
  // std::runtime_error when the stored text cannot be read.
  DateTime FirstNotificationsLocalTime();
  // 732 times: day offsets -1 … 364 from the anchor, 13:00 then 17:00 each.
  std::vector<DateTime> GetAllLocalTime();
  void Noti_ANDROID_Time();
  // The next reminders from now, in slot order (at most the schedule's count).
  std::vector<zn::ReminderRequest> NextReminders();
  void Noti_IOS_TIME() {}
  void CancelAlliOS() {}

  // The message texts in slot order.
  static std::vector<std::string> Messages();

 private:
  static std::string ProductName();
};
