/*
 * Plans the reminder notifications and hands them to LocalNotifications. A stored anchor day fixes
 * a year of time slots; NextReminders drops the slots already past and pairs the following ones
 * with message texts. RegisterNoti replaces the whole schedule with that batch, at most once per
 * component. Since slots come from the anchor and not from the current run, a later run arrives at
 * the same times and texts.
 */
#include "game/engagement/Notifications.h"

#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/notifications/LocalNotifications.h"

using namespace zn;

ZN_REGISTER(Notifications)

std::vector<std::string> Notifications::Messages() {
  return {
      "How many words in Oxford Dictionary?",
      "What letters in alphabet people like to hear the most?",
      "Fold a 0.01 cm thick paper 4 times, how thick it will be?",
      "Boil 1 egg need 4 minute, how long does it take to boil 3?",
      "We have some new ridiculous levels today!",
      "Free up your imagination at ZEPHYR NOOK today!",
      "Already mastered ZEPHYR NOOK, here\u2019s new levels for you!",
      "What\u2019s your best score? Ready to update it now?",
      "Challenge your brain at ZEPHYR NOOK!",
      "Sharpen your mind and set your imagination free: a zephyr of wit in your own nook!",
      "How many letters left in alphabet if ET left?",
      "What did the first person do to the cow found milk was drinkable?",
      "Who would you save? Mom or girlfriend?",
      "Tom's hen lays egg on Jack's yard, who owns the egg?",
  };
}

std::string Notifications::ProductName() { return "ZEPHYR NOOK"; }

void Notifications::Awake() {
  Instance = this;
  LocalNotifications::InstallDelivery();
}

void Notifications::Start() { _msgList = Messages(); }

void Notifications::OnDestroy() {
  // Instance may already point to a newer component, which must not be cleared by an older one
  // going away.
  if (Instance.get() == this) Instance.reset();
}

DateTime Notifications::FirstNotificationsLocalTime() {
  std::string stored = Prefs::GetString(kFirstTimeKey, "");
  if (stored.empty()) {
    CivilTime c = DateTime::Now().Fields();
    // Month and day are written without leading zeros, as the yyyy-M-d pattern below expects; a
    // changed form here needs the same change there.
    stored = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) + " 13:00:00";
    Prefs::SetString(kFirstTimeKey, stored);
  }
  auto parsed = DateTime::ParseExact(stored, "yyyy-M-d HH:mm:ss");
  if (!parsed) throw std::runtime_error("Notifications: cannot read the first time \"" + stored + "\"");
  return parsed->SpecifyKind(DateTime::Kind::Local);
}

namespace {
// Adds whole days on the local calendar (a day across a clock change stays at 13:00).
DateTime AddLocal(const DateTime& anchor, int days, int hours) {
  CivilTime c = anchor.Fields();
  c.day += days;
  c.hour += hours;
  // Normalise through the C library's calendar.
  std::tm tm{};
  // The fields may overflow: mktime turns January 31 plus one day into February 1.
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = c.hour;
  tm.tm_min = c.minute;
  tm.tm_sec = c.second;
  // Lets mktime work out whether summer time applies on the target day, rather than carrying over
  // the anchor's state.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  return DateTime::FromUnixMs(int64_t(t) * 1000, DateTime::Kind::Local);
}
}  // namespace

std::vector<DateTime> Notifications::GetAllLocalTime() {
  DateTime anchor = FirstNotificationsLocalTime();
  std::vector<DateTime> times;
  times.reserve(732);
  // 366 day offsets with two slots each make the 732 entries, already in time order, which
  // NextReminders relies on to take the earliest ones.
  for (int d = -1; d <= 364; ++d) {
    times.push_back(AddLocal(anchor, d, 0));
    times.push_back(AddLocal(anchor, d, 4));
  }
  return times;
}

void Notifications::RegisterNoti() {
  if (_finish) return;
  // Set before the attempt, so a failed one is not repeated by this component.
  _finish = true;
  std::vector<ReminderRequest> next;
  try {
    next = NextReminders();
  } catch (const std::exception& e) {
    // With an unreadable anchor no new times can be worked out, so reminders from earlier runs are
    // withdrawn too.
    LocalNotifications::Get().CancelAll();
    Debug::LogError(e.what());
    return;
  }
  // One write of the desktop schedule rather than an empty one and then the new one.
  LocalNotifications::Get().ReplaceAll(next);
  After([this] { Noti_IOS_TIME(); }, 3);
}

std::vector<ReminderRequest> Notifications::NextReminders() {
  if (_msgList.empty()) _msgList = Messages();
  std::vector<DateTime> times = GetAllLocalTime();
  DateTime current = DateTime::Now();
  std::vector<ReminderRequest> batch;
  for (size_t j = 0; j < times.size() && int(batch.size()) < kScheduleCount; ++j) {
    int64_t ms = times[j].unixMs() - current.unixMs();
    // A slot due at this very moment counts as past.
    if (ms <= 0) continue;
    // The text follows the slot number j, not the place in the batch: with 14 texts and two slots
    // a day, slot 16 takes text 2, and the same text returns every seven days.
    batch.push_back({double(ms) / 1000.0, ProductName(), _msgList[j % _msgList.size()], Color{0, 0.6f, 1, 1}, "message", "app"});
  }
  return batch;
}

// Not bound by _finish, and an unreadable anchor's exception passes on to the caller.
void Notifications::Noti_ANDROID_Time() { LocalNotifications::Get().ScheduleAll(NextReminders()); }
