/*
 * Checks date formatting and parsing, lenient date texts, time spans, and the reading of network
 * time from an HTTP Date header. A fixture pins the time zone so that local results can be
 * compared with exact values. The fetch tests point TimeUtil at a local server and step the world
 * until a callback arrives. TimeUtil's logging hook and timeout are shared static settings, which
 * the fetch fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/core/World.h"
#include "game/framework/time/DateUtil.h"
#include "game/framework/time/TimeUtil.h"
#include "tests/engine/net/LocalHttpServer.h"

using zn::test::CannedResponse;
using zn::test::LocalHttpServer;
using zn::test::ReceivedRequest;

namespace {

// Runs the test in a fixed zone, 8 hours east of UTC, without daylight saving.
class ZoneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Remembers whether TZ existed at all, so that TearDown can tell an unset variable from an
    // empty one.
    hadTz_ = tz != nullptr;
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    if (tz) oldTz_ = tz;
    // POSIX zone strings count hours west of UTC as positive, so -8 means 8 hours ahead: 05:00 UTC
    // is 13:00 local.
    setenv("TZ", "ZNT-8", 1);
    // Makes the C library read TZ again; TearDown does the same after restoring it.
    tzset();
    zn::World::Get().Reset();
  }
  void TearDown() override {
    zn::World::Get().Reset();
    if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  bool hadTz_ = false;
  std::string oldTz_;
};

using DateTimeTest = ZoneFixture;

// The result of FromCivil is dereferenced without a check, so pass only dates that exist.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::FromCivil({y, mo, d, h, mi, s, 0}, DateTime::Kind::Utc);
}

TEST_F(DateTimeTest, FormatsAndParsesRfc1123AndCustomForms) {
  DateTime t = Utc(1994, 11, 6, 8, 49, 37);
  EXPECT_EQ(t.ToString("r"), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(t.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss zzz"), "1994-11-06 16:49:37 +08:00");
  // Text in single quotes and a character after a backslash are copied literally; single d, h and
  // m print without a leading zero.
  EXPECT_EQ(t.ToString("dddd d MMMM yy h:m tt 'at' \\z"), "Sunday 6 November 94 8:49 AM at z");
  auto back = DateTime::ParseExact("Sun, 06 Nov 1994 08:49:37 GMT", "r");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->unixMs(), t.unixMs());
  // A wrong weekday, a missing digit, trailing text and an impossible date all fail.
  for (const char* bad : {"Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 6 Nov 1994 08:49:37 GMT",
                          "Sun, 06 Nov 1994 08:49:37 GMT ", "Wed, 31 Feb 2024 00:00:00 GMT"})
    EXPECT_FALSE(DateTime::ParseExact(bad, "r")) << bad;
  // A year field far longer than an int holds is rejected, not overflowed.
  EXPECT_FALSE(DateTime::ParseExact("25555555555555", "yyyyyyyyyyyyyy"));
  EXPECT_FALSE(DateTime::ParseExact("99999999999", "yyyyyyyyyyy"));
  auto local = DateTime::ParseExact("2024-03-15 13:00:00", DateUtil::defaultDateFormat);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->unixMs(), Utc(2024, 3, 15, 5).unixMs());  // read on the local clock
}

TEST_F(DateTimeTest, GmtTextsBecomeTheRightInstant) {
  struct Case { const char* text; DateTime expected; };
  const Case cases[] = {
      {"Tue, 15 Nov 1994 08:12:31 GMT", Utc(1994, 11, 15, 8, 12, 31)},
      {"Tue, 15 Nov 1994 16:12:31 GMT+0800", Utc(1994, 11, 15, 8, 12, 31)},
      {"Tue, 15 Nov 1994 03:12:31 -05:00", Utc(1994, 11, 15, 8, 12, 31)},
      {"1994-11-15 16:12:31", Utc(1994, 11, 15, 8, 12, 31)},
      {"1994-11-15T08:12:31Z", Utc(1994, 11, 15, 8, 12, 31)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The result is of kind Utc in spite of the method's name. An offset in the text is taken off,
    // so 16:12:31 GMT+0800 becomes 08:12:31. A text with no zone is read on the local clock, which
    // in this fixture gives the same instant.
    DateTime d = TimeUtil::GMT2Local(c.text);
    EXPECT_EQ(d.kind(), DateTime::Kind::Utc);
    EXPECT_EQ(d.unixMs(), c.expected.unixMs());
  }
  // Unreadable text gives MinValue, so callers can detect the failure by comparing.
  EXPECT_EQ(TimeUtil::GMT2Local("yesterday-ish").unixMs(), DateTime::MinValue().unixMs());
}

TEST_F(DateTimeTest, GmtStringsAndMilliseconds) {
  DateTime local = Utc(2024, 1, 2, 3, 4, 5).ToLocalTime();
  EXPECT_EQ(TimeUtil::LocalToGMTString(local), "Tue, 02 Jan 2024 03:04:05 GMT");
  // This form keeps the local clock and appends the offset, where the one above converts to UTC:
  // 11:04:05 at +0800 is 03:04:05 GMT.
  EXPECT_EQ(TimeUtil::LocalToGMTFormat(local), "Tue, 02 Jan 2024 11:04:05 GMT+0800");
  // The two forms read back as the same instant.
  EXPECT_EQ(TimeUtil::GMT2Local(TimeUtil::LocalToGMTFormat(local)).unixMs(), local.unixMs());
  EXPECT_EQ(TimeUtil::GetTimeMillis(local), 1704164645000LL);
  EXPECT_EQ(DateUtil::CurrentTimeMillis(local, true), 1704164645000LL);
  // With false, the local clock reading is counted as if it were UTC, so the number is larger by
  // the zone offset, 28,800,000 ms.
  EXPECT_EQ(DateUtil::CurrentTimeMillis(local, false), 1704164645000LL + 8 * 3600 * 1000);
  int64_t now = DateUtil::CurrentTimeMillis();
  // std::time drops the fraction of a second, so a gap of up to 999 ms is normal; the rest allows
  // for the time between the two calls.
  EXPECT_LE(std::abs(now - int64_t(std::time(nullptr)) * 1000), 2000);
}

TEST_F(DateTimeTest, FixDateStringReadsLenientTexts) {
  struct Case { const char* in; const char* out; };
  // Year, month and day are required and missing time fields become zero. An empty result means
  // the text was rejected. The second row comes back exactly as written, without padding or new
  // separators.
  const Case cases[] = {
      {"20240315", "2024-03-15 00:00:00"},
      {"2024/3/5 7:08:09", "2024/3/5 7:08:09"},
      {"2024.03.15", "2024-03-15 00:00:00"},
      {"date 2024-3-15 10", "2024-03-15 10:00:00"},
      {"202403151230", "2024-03-15 12:30:00"},
      {"2024-03", ""},            // too few numbers
      {"2024-03-15 25:00", ""},   // hour past 24
      {"2024-03-15 10:00 12345", ""},  // a long run after the first number
  };
  for (auto& c : cases) EXPECT_EQ(DateUtil::FixDateString(c.in), c.out) << c.in;
  int count = 0;
  // An unbroken run of digits is cut as 4-2-2-2-2-2-3: 2024, 03, 15, 12, 30, 45, 123. That makes
  // seven numbers, with the milliseconds at index 6.
  auto n = DateUtil::getTimeInfoFromString("20240315123045123", count);
  ASSERT_TRUE(n);
  EXPECT_EQ(count, 7);
  EXPECT_EQ((*n)[6], 123);
}

TEST_F(DateTimeTest, GetDateTimeAndSpans) {
  // Midnight on the 15th in local time is 16:00 UTC on the 14th.
  EXPECT_EQ(DateUtil::GetDateTime("20240315").unixMs(), Utc(2024, 3, 14, 16).unixMs());
  EXPECT_EQ(DateUtil::GetDateTime("2024-03-15 13:00:00").unixMs(), Utc(2024, 3, 15, 5).unixMs());
  EXPECT_EQ(DateUtil::GetDateTime(""), DateUtil::defaultDateTime());
  EXPECT_EQ(DateUtil::GetDateTime("nonsense"), DateUtil::defaultDateTime());
  EXPECT_EQ(DateUtil::GetDateTime("15/03/2024 01:02:03", "dd/MM/yyyy HH:mm:ss").unixMs(), Utc(2024, 3, 14, 17, 2, 3).unixMs());
  EXPECT_EQ(DateUtil::GetDateString(Utc(2024, 3, 15, 5).ToLocalTime()), "2024-03-15 13:00:00");

  // Hours may go past 24 and count in full: 26 * 3600 + 5 = 93605 seconds.
  EXPECT_EQ(DateUtil::GetTimeSpan("26:00:05").totalSeconds, 26 * 3600 + 5);
  // The text shows the hour within the day, so 26 hours print as 02 and the whole day is lost from
  // the string.
  EXPECT_EQ(DateUtil::GetTimeSpanString(DateUtil::GetTimeSpan("26:00:05")), "02:00:05");
  // Anything but three numeric parts gives a zero span, which looks the same as a real 00:00:00.
  for (const char* bad : {"", "1:2", "a:b:c", "1:2:3:4"}) EXPECT_EQ(DateUtil::GetTimeSpan(bad).totalSeconds, 0) << bad;

  DateTime morning = Utc(2024, 3, 14, 17).ToLocalTime();  // 01:00 local on the 15th
  // Days are compared on the local clock: 15:00 UTC is 23:00 on the 15th, still the same day,
  // while 16:00 UTC is already midnight of the 16th.
  EXPECT_TRUE(DateUtil::IsToday(morning, Utc(2024, 3, 15, 15).ToLocalTime()));
  EXPECT_FALSE(DateUtil::IsToday(morning, Utc(2024, 3, 15, 16).ToLocalTime()));
}

class TimeUtilFetch : public ZoneFixture {
 protected:
  void SetUp() override {
    ZoneFixture::SetUp();
    // With logging reported as off, FetchNetTime goes to the web; when it is on, the device clock
    // answers, as the last test shows.
    TimeUtil::consoleLoggingEnabled = [] { return false; };
  }
  void TearDown() override {
    TimeUtil::consoleLoggingEnabled = nullptr;
    TimeUtil::requestTimeoutSeconds = 15;
    ZoneFixture::TearDown();
  }
  // Steps frames until the condition holds or 5 s of real time pass. It gives up silently, so
  // callers must check the outcome themselves. The short sleep gives the server time to answer
  // between frames.
  template <class Pred>
  void RunUntil(Pred done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) {
      zn::World::Get().Step(1.0f / 60, 1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST_F(TimeUtilFetch, ReadsTheDateHeaderAndThenAnswersFromMemory) {
  LocalHttpServer server([](const ReceivedRequest&) {
    CannedResponse r;
    r.headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    return r;
  });
  TimeUtil::WEB_TIME_URL = server.Url("/");
  std::vector<DateTime> got;
  std::vector<std::string> failed;
  TimeUtil::FetchNetTime([&](DateTime d) { got.push_back(d); }, [&](const std::string& e) { failed.push_back(e); });
  // A second call while the first is in flight fails at once.
  TimeUtil::FetchNetTime([&](DateTime d) { got.push_back(d); }, [&](const std::string& e) { failed.push_back(e); });
  RunUntil([&] { return !got.empty(); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].unixMs(), Utc(1994, 11, 15, 8, 12, 31).unixMs());
  // The spelling is part of the expected text and has to match the string TimeUtil reports.
  EXPECT_EQ(failed, std::vector<std::string>{"isFectching"});
  // Later calls add the real time elapsed since then, without a request.
  for (int i = 0; i < 60; ++i) zn::World::Get().Step(1.0f / 60, 1.0 / 60);
  TimeUtil::FetchNetTime([&](DateTime d) { got.push_back(d); }, nullptr);
  RunUntil([&] { return got.size() == 2; });
  ASSERT_EQ(got.size(), 2u);
  // The 60 frames above add 1000 ms and the frame that delivers the answer adds about 16.7 more.
  // The tolerance covers roughly two further frames.
  EXPECT_NEAR(double(got[1].unixMs() - got[0].unixMs()), 1016.0, 40.0);
  // Of three calls one reached the server: the second was refused and the third was answered from
  // the stored time.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(TimeUtilFetch, FailuresReportTheirTextAndAllowARetry) {
  LocalHttpServer server([](const ReceivedRequest& q) {
    CannedResponse r;
    if (q.target == "/500") { r.status = 500; r.reason = "Internal Server Error"; }
    if (q.target == "/slow") r.delay = std::chrono::milliseconds(1500);
    if (q.target == "/nodate") r.headers = {{"Date", ""}};
    return r;
  });
  struct Case { std::string path; std::string errorHas; };
  // The timeout text leaves out its first letter so that either case of it matches.
  const Case cases[] = {
      {"/500", "500"},
      {"/slow", "imed out"},
      {"/nodate", "Invalid response headers of url: " + server.Url("/nodate")},
  };
  // Shorter than the 1500 ms that the server holds back /slow, so that request times out.
  TimeUtil::requestTimeoutSeconds = 0.2;
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    TimeUtil::WEB_TIME_URL = server.Url(c.path);
    std::string error;
    TimeUtil::FetchNetTime([](DateTime) { FAIL(); }, [&](const std::string& e) { error = e; });
    // Waiting for the failure matters beyond this case: the next fetch would be refused as already
    // in flight if this one were still open.
    RunUntil([&] { return !error.empty(); });
    EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
    EXPECT_FALSE(TimeUtil::alreadyLoadNetTime());
  }
  EXPECT_EQ(server.requests().size(), 3u);  // each failed fetch let the next one ask again
}

TEST_F(TimeUtilFetch, DevelopmentBuildsUseTheDeviceClock) {
  TimeUtil::consoleLoggingEnabled = [] { return true; };
  // Nothing listens on this port, so a real request would end in the error callback and fail the
  // test.
  TimeUtil::WEB_TIME_URL = "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/";
  std::optional<DateTime> got;
  TimeUtil::FetchNetTime([&](DateTime d) { got = d; }, [](const std::string&) { FAIL(); });
  EXPECT_FALSE(got);  // one frame later
  zn::World::Get().Step(1.0f / 60, 1.0 / 60);
  ASSERT_TRUE(got);
  EXPECT_LE(std::abs(got->unixMs() - DateTime::Now().unixMs()), 1000);
}

}  // namespace
