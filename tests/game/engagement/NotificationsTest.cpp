/*
 * Checks the reminder schedule at two levels. The fixture tests pin the device clock, let a
 * Notifications component work out its reminders from an anchor date kept in Prefs, and read what
 * reached a fake platform object. The desktop tests leave the component out and write real
 * schedules into a temporary directory, then open a second object on that directory so that what
 * it reports must have come from disk. The world, the installed platform object and the anchor are
 * shared by the whole process, so the fixture clears or restores them around its tests.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/engagement/Notifications.h"
#include "game/framework/time/DeviceClock.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

// The result is dereferenced unchecked, so the arguments must form a real calendar date and time.
DateTime Local(int y, int mo, int d, int h, int mi = 0) {
  return *DateTime::FromCivil({y, mo, d, h, mi, 0, 0}, DateTime::Kind::Local);
}

class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    // A stored anchor from an earlier run would move the schedule, so each test starts with none.
    zn::Prefs::DeleteKey(Notifications::kFirstTimeKey);
    // Install takes ownership through the unique_ptr below. This raw pointer only looks on, and is
    // valid until TearDown puts the old object back.
    fake = new zn::FakeLocalNotifications();
    old = zn::LocalNotifications::Install(std::unique_ptr<zn::LocalNotifications>(fake));
    noti = zn::GameObject::Create("Notifications")->AddComponent<Notifications>();
  }
  void TearDown() override {
    // The world goes first, so the components are gone before the platform object they were given
    // is replaced.
    zn::World::Get().Reset();
    zn::LocalNotifications::Install(std::move(old));
    zn::Prefs::DeleteKey(Notifications::kFirstTimeKey);
  }
  Notifications* noti = nullptr;
  zn::FakeLocalNotifications* fake = nullptr;
  std::unique_ptr<zn::LocalNotifications> old;
};

TEST_F(NotificationsTest, FirstSchedulingAtTenStartsWithTodayAtOnePm) {
  DeviceClock::Set(Local(2026, 3, 8, 10).unixMs(), false);
  noti->RegisterNoti();
  EXPECT_EQ(zn::Prefs::GetString(Notifications::kFirstTimeKey), "2026-3-8 13:00:00");
  // Two slots a day, 13:00 and 17:00, so 22 reminders cover eleven days.
  ASSERT_EQ(fake->list.size(), 22u);
  EXPECT_EQ(fake->cancels, 1);
  auto msgs = Notifications::Messages();
  // Seen from 10:00, today's 13:00 is 3 hours away, today's 17:00 is 7, and tomorrow's 13:00 is 24
  // + 3 = 27.
  EXPECT_DOUBLE_EQ(fake->delays[0], 3 * 3600);
  // The list of times starts one day before today, which uses up slots 0 and 1; today's first slot
  // is therefore number 2 and takes message 2.
  EXPECT_EQ(fake->list[0].text, msgs[2]);
  EXPECT_DOUBLE_EQ(fake->delays[1], 7 * 3600);
  EXPECT_EQ(fake->list[1].text, msgs[3]);
  EXPECT_DOUBLE_EQ(fake->delays[2], 27 * 3600);
  EXPECT_EQ(fake->list[2].text, msgs[4]);
  EXPECT_EQ(fake->list[0].title, "ZEPHYR NOOK");
  EXPECT_NEAR(fake->list[0].color.g, 0.6f, 1e-6);
  // Same slot, same text: the pattern repeats every seven days.
  EXPECT_EQ(fake->list[14].text, fake->list[0].text);
  noti->RegisterNoti();
  EXPECT_EQ(fake->cancels, 1) << "once per run";
}

TEST_F(NotificationsTest, EdgesOfTheSchedule) {
  DeviceClock::Set(Local(2026, 3, 8, 18).unixMs(), false);
  auto times = noti->GetAllLocalTime();
  // 366 days with two slots each make 732, counted from the 7th, the day before the clock's date.
  ASSERT_EQ(times.size(), 732u);
  EXPECT_EQ(times[0].Fields().day, 7);
  EXPECT_EQ(times[1].Fields().hour, 17);
  noti->Noti_ANDROID_Time();
  // Both slots of the 8th have passed at 18:00: 6 hours to midnight plus 13 give 19.
  EXPECT_DOUBLE_EQ(fake->delays[0], 19 * 3600) << "tomorrow at 13:00";

  // More than 364 days later nothing is left.
  fake->list.clear();
  fake->delays.clear();
  // The 366 days that begin on 7 March 2026 end on 7 March 2027, so by 9 March each slot lies in
  // the past.
  DeviceClock::Set(Local(2027, 3, 9, 18).unixMs(), false);
  noti->Noti_ANDROID_Time();
  EXPECT_TRUE(fake->list.empty());

  // An anchor that cannot be read schedules nothing.
  zn::Prefs::SetString(Notifications::kFirstTimeKey, "soon");
  // A fresh object has to read the anchor from Prefs; noti took its own before the text was
  // overwritten.
  Notifications other;
  EXPECT_THROW(other.GetAllLocalTime(), std::runtime_error);
}

TEST(DesktopNotificationsTest, ScheduleIsPersistedAndDueRemindersLeaveIt) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / (std::to_string(::getpid()) + "-zn-notifications");
  fs::remove_all(dir);
  zn::DesktopLocalNotifications n(dir.string());
  // Quotes and a command substitution are special to JSON and to a shell, and the text must come
  // back from the file unchanged.
  n.Schedule(60, "ZEPHYR NOOK", "one \"quoted\"; $(not run)", zn::Color{0, 0.6f, 1, 1}, "message", "app");
  n.Schedule(3600, "ZEPHYR NOOK", "two", zn::Color{0, 0.6f, 1, 1}, "message", "app");
  EXPECT_TRUE(fs::exists(dir / "notifications.json"));
  zn::DesktopLocalNotifications reread(dir.string());
  auto list = reread.Scheduled();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].text, "one \"quoted\"; $(not run)");
  EXPECT_NEAR(list[0].color.b, 1, 1e-6);
  EXPECT_EQ(list[0].smallIcon, "message");
  // Being due is inclusive: the exact due moment of the first reminder delivers it, while the
  // second, due almost an hour later, stays.
  EXPECT_EQ(reread.Deliver(list[0].dueUnixMs), 1);
  ASSERT_EQ(reread.Scheduled().size(), 1u);
  EXPECT_EQ(reread.Scheduled()[0].text, "two");
  reread.CancelAll();
  EXPECT_TRUE(reread.Scheduled().empty());
  // Nothing due: delivery reads no file (it is gone and the schedule still stands in memory).
  reread.Schedule(3600, "ZEPHYR NOOK", "later", zn::Color{0, 0.6f, 1, 1}, "message", "app");
  fs::remove(dir / "notifications.json");
  EXPECT_EQ(reread.Deliver(zn::DesktopLocalNotifications::NowUnixMs()), 0);
  EXPECT_EQ(reread.Scheduled().size(), 1u);
  fs::remove_all(dir);
}

// Rescheduling replaces the whole stored schedule in one change: nothing of the old one stays.
TEST(DesktopNotificationsTest, ReplaceAllLeavesOnlyTheNewReminders) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / (std::to_string(::getpid()) + "-zn-notifications-replace");
  fs::remove_all(dir);
  fs::create_directories(dir);
  zn::DesktopLocalNotifications s(dir.string());
  s.Schedule(60, "ZEPHYR NOOK", "old", zn::Color{0, 0.6f, 1, 1}, "message", "app");
  // The later reminder is given first on purpose: the stored order is the order given, not the
  // order of due times.
  s.ReplaceAll({{7200, "ZEPHYR NOOK", "new one", zn::Color{0, 0.6f, 1, 1}, "message", "app"},
                {3600, "ZEPHYR NOOK", "new two", zn::Color{0, 0.6f, 1, 1}, "message", "app"}});
  zn::DesktopLocalNotifications reread(dir.string());
  auto list = reread.Scheduled();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].text, "new one");
  EXPECT_EQ(list[1].text, "new two");
  // An empty list is a valid replacement and leaves an empty schedule on disk.
  s.ReplaceAll({});
  EXPECT_TRUE(zn::DesktopLocalNotifications(dir.string()).Scheduled().empty());
  fs::remove_all(dir);
}

// A schedule damaged by hand or by a disk: fields of the wrong type read as defaults; a file that is
// no schedule at all is kept aside (for a look) and the next schedule starts afresh beside it.
TEST(DesktopNotificationsTest, DamagedScheduleNeverStopsTheGame) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / (std::to_string(::getpid()) + "-zn-notifications-bad");
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The bare 3 is not an object and is dropped, which leaves one entry; its numeric title reads as
  // empty and its textual due time as 0.
  std::ofstream(dir / "notifications.json") << R"([{"title": 7, "text": "ok", "color": 982756, "dueUnixMs": "soon"}, 3])";
  zn::DesktopLocalNotifications n(dir.string());
  auto list = n.Scheduled();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].title, "");
  EXPECT_EQ(list[0].text, "ok");
  EXPECT_EQ(list[0].dueUnixMs, 0);

  std::ofstream(dir / "notifications.json", std::ios::trunc) << "{not json";
  // A new object stands for a restart, so it loads the broken text instead of relying on what n
  // already read.
  zn::DesktopLocalNotifications restarted(dir.string());
  EXPECT_TRUE(restarted.Scheduled().empty());
  EXPECT_TRUE(fs::exists(dir / "notifications.json.damaged"));
  restarted.Schedule(60, "ZEPHYR NOOK", "again", zn::Color{0, 0.6f, 1, 1}, "message", "app");
  EXPECT_EQ(zn::DesktopLocalNotifications(dir.string()).Scheduled().size(), 1u);
  fs::remove_all(dir);
}

}  // namespace
