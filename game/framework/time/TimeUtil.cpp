/*
 * Obtains the current time and converts between date texts and instants. FetchNetTime runs Fetch
 * as a task; Fetch answers from the kept time, from the device clock, or from the Date header of
 * an HTTP reply, which GMT2Local turns into a UTC instant. The kept time is stored together with
 * the realtimeSinceStartup reading of that moment, and the two must change together because later
 * answers are computed from both.
 */
#include "game/framework/time/TimeUtil.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "game/app/AppSetting.h"
#include "game/framework/tasks/CoroutineTask.h"

namespace {

// An assigned consoleLoggingEnabled decides alone; AppSetting::debug counts only while it is
// empty.
bool DeviceClockAllowed() {
  if (TimeUtil::consoleLoggingEnabled) return TimeUtil::consoleLoggingEnabled();
  return AppSetting::debug;  // the engine logger is on exactly in debug builds
}

}  // namespace

void TimeUtil::Clear() {
  _alreadyLoadNetTime = false;
  _isFectching = false;
  _netTime = DateTime();
  _realtimeSinceGetNetTime = 0;
}

// The static initializer runs once, so repeated calls add a single reset handler. Calling Fetch
// directly adds none.
void TimeUtil::FetchNetTime(Fetched onFetched, Failed onFailed, bool force) {
  // The obtained time belongs to the world's run: forget it when the world is reset.
  static const bool hooked = [] {
    zn::World::Get().resetting.Add([] { TimeUtil::Clear(); });
    return true;
  }();
  (void)hooked;
  TaskHelper::Create<CoroutineTask>()->Delay(Fetch(std::move(onFetched), std::move(onFailed), force))->Execute();
}

zn::Routine TimeUtil::Fetch(Fetched onFetched, Failed onFailed, bool force) {
  if (!force && _alreadyLoadNetTime) {
    co_await zn::NextFrame();
    // A time stored at 10.0 s and asked for at 12.5 s is handed out 2500 ms later than stored.
    double elapsed = zn::Time::realtimeSinceStartup - _realtimeSinceGetNetTime;
    if (onFetched) onFetched(_netTime.AddMilliseconds(int64_t(elapsed * 1000.0)));
    co_return;
  }
  // force skips the kept time but not this branch, so a forced call rereads the device clock.
  if (DeviceClockAllowed()) {
    co_await zn::NextFrame();
    _netTime = DateTime::Now();
    _realtimeSinceGetNetTime = zn::Time::realtimeSinceStartup;
    _alreadyLoadNetTime = true;
    if (onFetched) onFetched(_netTime);
    co_return;
  }
  // Only one request runs at a time: a second caller fails at once instead of waiting.
  if (_isFectching) {
    if (onFailed) onFailed("isFectching");
    co_return;
  }
  _isFectching = true;
  zn::HttpRequest request;
  request.url = WEB_TIME_URL;
  request.timeoutSeconds = requestTimeoutSeconds;
  auto op = zn::Http::Send(std::move(request));
  while (!op->done()) co_await zn::NextFrame();
  // Cleared before the reply is examined, so the early returns below leave the next call free to
  // send.
  _isFectching = false;
  const zn::HttpResponse& r = op->response();
  if (!r.ok()) {
    if (onFailed) onFailed(r.error);
    co_return;
  }
  if (r.headers.empty()) {
    if (onFailed) onFailed("Response headers is empty!");
    co_return;
  }
  const std::string* date = r.Header("Date");
  if (!date || date->empty()) {
    if (onFailed) onFailed("Invalid response headers of url: " + WEB_TIME_URL);
    co_return;
  }
  _netTime = GMT2Local(*date);
  _realtimeSinceGetNetTime = zn::Time::realtimeSinceStartup;
  _alreadyLoadNetTime = true;
  if (onFetched) onFetched(_netTime);
}

DateTime TimeUtil::GMT2Local(const std::string& gmt) {
  zn::Debug::Log("[GMT2Local] GMT Time : ", gmt);
  std::optional<DateTime> parsed;
  std::string upper = gmt;
  for (auto& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  // A text ending in 14:30:00 GMT+0800 loses its GMT and is parsed with the numeric offset.
  if (gmt.find("+0") != std::string::npos) {
    std::string s = gmt;
    for (size_t at; (at = s.find("GMT")) != std::string::npos;) s.erase(at, 3);
    parsed = DateTime::ParseExact(s, "ddd, dd MMM yyyy HH':'mm':'ss zzz");
  } else if (upper.find("GMT") != std::string::npos) {
    parsed = DateTime::ParseExact(gmt, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
  } else {
    // The first matching format wins. The quoted 'Z' is matched as plain text and sets no zone,
    // hence the rebuild as Utc below.
    for (const char* f : {"ddd, dd MMM yyyy HH':'mm':'ss zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss'Z'", "yyyy-MM-dd'T'HH:mm:sszzz",
                          "yyyy-MM-dd'T'HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd", "yyyy/MM/dd"}) {
      if ((parsed = DateTime::ParseExact(gmt, f))) {
        // A trailing Z marks the clock fields as UTC ones.
        if (std::string_view(f).ends_with("'Z'")) parsed = DateTime::FromCivil(parsed->Fields(), DateTime::Kind::Utc);
        break;
      }
    }
  }
  if (!parsed) {
    zn::Debug::LogWarning("Failed to convert GMT to local date time: the text is not a date");
    return DateTime::MinValue().SpecifyKind(DateTime::Kind::Utc);
  }
  // The instant, marked as universal time.
  return parsed->ToUniversalTime();
}

std::string TimeUtil::LocalToGMTString(const DateTime& dt) { return dt.ToUniversalTime().ToString("r"); }

std::string TimeUtil::LocalToGMTFormat(const DateTime& dt) {
  std::string zone = dt.ToString("zzz");
  // An offset of +08:00 is appended as +0800.
  zone.erase(std::remove(zone.begin(), zone.end(), ':'), zone.end());
  return dt.ToString("r") + zone;
}

// ToUniversalTime changes only the kind, so values of different kinds at one instant give the same
// number.
int64_t TimeUtil::GetTimeMillis(const DateTime& time) { return time.ToUniversalTime().unixMs() - JAN1_ST1970().unixMs(); }
