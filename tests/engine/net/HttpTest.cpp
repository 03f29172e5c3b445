/*
 * Runs the HTTP client against a small server on the loopback address. Sending starts a request in
 * the background, and stepping World delivers its result, so the tests alternate frames with short
 * sleeps until the operation is done. The canned responses come from handlers on the server's
 * threads, while the client's callbacks run on the thread that steps World. Resetting World around
 * each test also drops requests that are still in flight.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "tests/engine/net/LocalHttpServer.h"

using namespace zn;
using zn::test::CannedResponse;
using zn::test::LocalHttpServer;
using zn::test::ReceivedRequest;

namespace {

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  // Runs frames until the operation is delivered (bounded by wall-clock time).
  static bool RunUntilDone(const std::shared_ptr<HttpOperation>& op, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Each pass steps a sixtieth of a second of game time but sleeps only 2 ms, so the limit is
    // kept on the steady clock. On running out of time the result is false, and the callers assert
    // on it.
    while (!op->done() && std::chrono::steady_clock::now() < end) {
      World::Get().Step(1.0f / 60, 1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return op->done();
  }
};

TEST_F(HttpTest, GetDeliversBodyStatusAndHeadersOnTheMainThread) {
  LocalHttpServer server([](const ReceivedRequest&) {
    CannedResponse r;
    r.body = "hello";
    r.headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}, {"X-Thing", "1"}};
    return r;
  });
  auto mainThread = std::this_thread::get_id();
  std::thread::id calledOn;
  int calls = 0;
  auto op = Http::Get(server.Url("/a?b=c"), [&](const HttpResponse&) { calledOn = std::this_thread::get_id(); ++calls; });
  // No frame has run yet, so this holds however quickly the server answers.
  EXPECT_FALSE(op->done());
  ASSERT_TRUE(RunUntilDone(op));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledOn, mainThread);
  const HttpResponse& r = op->response();
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello");
  // Header lookup ignores case, and a header that is absent gives null.
  ASSERT_NE(r.Header("date"), nullptr);
  EXPECT_EQ(*r.Header("DATE"), "Tue, 15 Nov 1994 08:12:31 GMT");
  EXPECT_EQ(r.Header("Missing"), nullptr);
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "GET");
  EXPECT_EQ(reqs[0].target, "/a?b=c");
}

TEST_F(HttpTest, PostSendsUrlEncodedFieldsInOrder) {
  LocalHttpServer server([](const ReceivedRequest&) { return CannedResponse{}; });
  // The values hold a space, & and =, which would split the form if sent raw, and a four-byte
  // character whose bytes are escaped one by one.
  HttpFields form = {{"name", "a b&c=d"}, {"emoji", "\xF0\x9F\x8D\x8E"}, {"empty", ""}};
  auto op = Http::PostForm(server.Url("/api/login"), form);
  ASSERT_TRUE(RunUntilDone(op));
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  // The server stores header names in lower case, so the key must be lower case too.
  EXPECT_EQ(reqs[0].headers["content-type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(reqs[0].body, "name=a%20b%26c%3Dd&emoji=%F0%9F%8D%8E&empty=");
  EXPECT_EQ(LocalHttpServer::ParseForm(reqs[0].body), form);
}

TEST_F(HttpTest, FailuresCarryAnErrorText) {
  LocalHttpServer server([](const ReceivedRequest& q) {
    CannedResponse r;
    if (q.target == "/fail") {
      r.status = 500;
      r.reason = "Internal Server Error";
      r.body = "oops";
    } else {
      r.delay = std::chrono::milliseconds(2000);
    }
    return r;
  });
  struct Case {
    const char* name;
    HttpRequest request;
    long status;
    // Must occur in the error text; an empty string matches any text, so the test separately
    // checks that the error isn't empty.
    std::string errorHas;
  };
  // The listener on this port is already closed, so the connection is refused.
  HttpRequest refused{HttpRequest::Method::Get, "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/"};
  HttpRequest fail{HttpRequest::Method::Get, server.Url("/fail")};
  HttpRequest slow{HttpRequest::Method::Get, server.Url("/slow")};
  // Far below the handler's two-second delay, so the timeout has to fire first.
  slow.timeoutSeconds = 0.2;
  HttpRequest scheme{HttpRequest::Method::Get, "file:///etc/hostname"};
  const Case cases[] = {
      {"connection refused", refused, 0, ""},
      {"server error", fail, 500, "500 Internal Server Error"},
      {"timeout", slow, 0, "imed out"},
      {"unsupported scheme", scheme, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto started = std::chrono::steady_clock::now();
    auto op = Http::Send(c.request);
    ASSERT_TRUE(RunUntilDone(op));
    EXPECT_FALSE(op->response().ok());
    EXPECT_FALSE(op->response().error.empty());
    EXPECT_NE(op->response().error.find(c.errorHas), std::string::npos) << op->response().error;
    EXPECT_EQ(op->response().status, c.status);
    // Finishing before the handler's delay is over shows that the timeout ended the slow request,
    // not its response.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  }
}

TEST(HttpRedirects, SecureRequestsNeverDowngrade) {
  EXPECT_STREQ(Http::RedirectProtocols("https://example.invalid/a"), "https");
  EXPECT_STREQ(Http::RedirectProtocols("HTTPS://example.invalid/a"), "https");
  EXPECT_STREQ(Http::RedirectProtocols("http://example.invalid/a"), "http,https");
  // A scheme with nothing after the colon isn't matched as https, so it gets the general list.
  EXPECT_STREQ(Http::RedirectProtocols("https:"), "http,https");
}

TEST_F(HttpTest, ConcurrentRequestsCompleteInAnyOrder) {
  LocalHttpServer server([](const ReceivedRequest& q) {
    CannedResponse r;
    r.body = q.target;
    if (q.target == "/slow") r.delay = std::chrono::milliseconds(300);
    return r;
  });
  std::vector<std::string> order;
  auto slow = Http::Get(server.Url("/slow"), [&](const HttpResponse& r) { order.push_back(r.body); });
  // Gives the slow request a head start. Its 300 ms delay still leaves about 250 ms for the fast
  // one to overtake it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  auto fast = Http::Get(server.Url("/fast"), [&](const HttpResponse& r) { order.push_back(r.body); });
  ASSERT_TRUE(RunUntilDone(slow));
  // Only the slow request was waited for; the fast one must have been delivered during those same
  // frames.
  ASSERT_TRUE(fast->done());
  EXPECT_EQ(order, (std::vector<std::string>{"/fast", "/slow"}));
}

TEST_F(HttpTest, ResetDropsRequestsInFlight) {
  LocalHttpServer server([](const ReceivedRequest&) {
    CannedResponse r;
    r.delay = std::chrono::milliseconds(200);
    return r;
  });
  int calls = 0;
  auto op = Http::Get(server.Url("/"), [&](const HttpResponse&) { ++calls; });
  EXPECT_EQ(Http::InFlight(), 1u);
  World::Get().Reset();
  EXPECT_EQ(Http::InFlight(), 0u);
  // Waits past the handler's 200 ms delay, so a reply would have arrived by now, and the frames
  // below give it the chance to be delivered.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  for (int i = 0; i < 5; ++i) World::Get().Step(1.0f / 60, 1.0 / 60);
  EXPECT_EQ(calls, 0);
  // A dropped operation stays not done, so code that waits on one needs its own time limit.
  EXPECT_FALSE(op->done());
}

}  // namespace
