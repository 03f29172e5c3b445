/*
 * Tests the HTTP client component against a local server and the settings that fill its static
 * addresses. A request started by Get or Post is answered while the world is stepped, so a test
 * starts it with the callback of an Answer, runs RunUntil, and then reads the Answer and what the
 * server received. The fixture shares static state with the client, such as the domain, the
 * timeout and the advertising identifier. Adding the component applies the shipped settings, so
 * the local domain has to be set after that. The last two tests need no server: they compare the
 * applied settings with the asset and check how identifiers are masked in text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/app/Global.h"
#include "game/services/BaseRequest.h"
#include "game/services/ServiceSettings.h"
#include "platform/attribution/Attribution.h"
#include "engine/resources/Resources.h"
#include "tests/engine/net/LocalHttpServer.h"

using zn::test::CannedResponse;
using zn::test::LocalHttpServer;
using zn::test::ReceivedRequest;

namespace {

// Collects the outcome of one request. The callback holds this object's address, so the Answer
// must neither be moved nor go away while the request can still answer.
struct Answer {
  // called tells a failed request from one that has not answered yet; both have success at false.
  bool called = false, success = false;
  std::string text;
  BaseRequest::Callback Callback() {
    return [this](bool ok, const std::string& t) { called = true; success = ok; text = t; };
  }
};

class BaseRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    previousSdk_ = zn::Attribution::Install(std::make_unique<zn::FakeAttribution>("af-123"));
    // Echoes the target, so "/api/login" is answered with "answer:/api/login" and a test can tell
    // which address was reached. Two targets act up on purpose: one returns status 500, the other
    // waits 1.5 s.
    server_ = std::make_unique<LocalHttpServer>([](const ReceivedRequest& q) {
      CannedResponse r;
      r.body = "answer:" + q.target;
      if (q.target == "/api/broken") { r.status = 500; r.reason = "Internal Server Error"; }
      if (q.target == "/api/slow") r.delay = std::chrono::milliseconds(1500);
      return r;
    });
    request_ = zn::GameObject::Create("Services")->AddComponent<BaseRequest>();  // applies the settings
    // This must follow AddComponent, which would otherwise overwrite the local address with the
    // shipped one. The port is known only once the server exists.
    BaseRequest::Domain = "http://127.0.0.1:" + std::to_string(server_->port());
  }
  void TearDown() override {
    // Destroying the component first ends its open requests before the server goes away.
    zn::World::Get().Reset();
    server_.reset();
    zn::Attribution::Install(std::move(previousSdk_));
    Global::IDFA.clear();
    // The timeout is static, so the short one from the failure test would otherwise reach later
    // tests.
    BaseRequest::timeoutSeconds = 15;
  }
  // Steps the world until the answer arrives or 5 s of real time have passed. Running out of time
  // is not reported here, so the test has to check the Answer. The short sleep leaves the server
  // time to work and avoids a busy loop.
  void RunUntil(const Answer& a) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!a.called && std::chrono::steady_clock::now() < end) {
      zn::World::Get().Step(1.0f / 60, 1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  std::unique_ptr<zn::Attribution> previousSdk_;
  std::unique_ptr<LocalHttpServer> server_;
  BaseRequest* request_ = nullptr;
};

// An empty address is refused inside the call itself: no frame is stepped before the checks.
TEST_F(BaseRequestTest, EmptyAddressAnswersAtOnce) {
  Answer get, post;
  request_->Get("", get.Callback());
  request_->Post("", BaseRequest::Forms{}, post.Callback());
  for (auto* a : {&get, &post}) {
    EXPECT_TRUE(a->called);
    EXPECT_FALSE(a->success);
    EXPECT_EQ(a->text, "url.IsNullOrEmpty");
  }
  request_->Get("", nullptr);  // an empty callback is skipped
}

// Only a path with a leading slash gets the domain in front. A full address stays as it is, and so
// does "api/login", which lacks the slash.
TEST_F(BaseRequestTest, RelativePathsGoUnderTheDomain) {
  EXPECT_EQ(BaseRequest::GetAbsolutelyUrl("/api/login"), BaseRequest::Domain + "/api/login");
  EXPECT_EQ(BaseRequest::GetAbsolutelyUrl("https://other.example/x"), "https://other.example/x");
  EXPECT_EQ(BaseRequest::GetAbsolutelyUrl("api/login"), "api/login");
  EXPECT_EQ(BaseRequest::Instance.get(), request_);
}

TEST_F(BaseRequestTest, GetHandsTheBodyToTheCallback) {
  Answer a;
  request_->Get(BaseRequest::urlAb_test_tag, a.Callback());
  // Even a fast server cannot answer inside Get; the callback waits for a step of the world.
  EXPECT_FALSE(a.called);
  RunUntil(a);
  EXPECT_TRUE(a.success);
  EXPECT_EQ(a.text, "answer:/api/ab_test_tag");
  ASSERT_EQ(server_->requests().size(), 1u);
  EXPECT_EQ(server_->requests()[0].method, "GET");
}

// The caller's fields come first and win: its bundle_id is kept, and only af_id, idfa and
// timestamp are appended. Four of the five fields come in a fixed order with known values, and the
// last is checked by range.
TEST_F(BaseRequestTest, PostAddsIdentityFieldsTheMapLacks) {
  Global::IDFA = "idfa-9";
  Answer a;
  BaseRequest::Forms forms = {{"user", "p1"}, {"bundle_id", "caller.bundle"}, {"note", ""}};
  // The timestamp is in whole seconds and cannot be known in advance, so it is bracketed by
  // readings from before and after the request.
  long long before = std::time(nullptr);
  request_->Post(BaseRequest::urlLogin, forms, a.Callback());
  RunUntil(a);
  EXPECT_TRUE(a.success) << a.text;
  auto reqs = server_->requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].target, "/api/login");
  auto fields = LocalHttpServer::ParseForm(reqs[0].body);
  ASSERT_EQ(fields.size(), 5u);  // "note" is empty and not sent
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"user", "p1"}));
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"bundle_id", "caller.bundle"}));
  EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"af_id", "af-123"}));
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"idfa", "idfa-9"}));
  EXPECT_EQ(fields[4].first, "timestamp");
  long long ts = std::stoll(fields[4].second);
  EXPECT_GE(ts, before);
  EXPECT_LE(ts, std::time(nullptr));
}

// Without an attribution id the field is still sent, with the text "null", whereas an unknown idfa
// is left out altogether.
TEST_F(BaseRequestTest, IdentityDefaultsWhenUnknown) {
  static_cast<zn::FakeAttribution&>(zn::Attribution::Get()).id.clear();
  auto all = BaseRequest::WithIdentity({});
  ASSERT_EQ(all.size(), 3u);  // no idfa without an advertising identifier
  EXPECT_EQ(all[0], (std::pair<std::string, std::string>{"af_id", "null"}));
  EXPECT_EQ(all[1], (std::pair<std::string, std::string>{"bundle_id", ServiceSettings::bundleId}));
  // A POST without a map sends no fields at all.
  Answer a;
  // A null map is not the same as an empty one, which WithIdentity above still filled with three
  // fields.
  request_->Post("/api/ad_worth", nullptr, a.Callback());
  RunUntil(a);
  ASSERT_EQ(server_->requests().size(), 1u);
  EXPECT_EQ(server_->requests()[0].body, "");
}

TEST_F(BaseRequestTest, FailuresReachTheCallbackAsErrorText) {
  // Well below the 1.5 s delay of "/api/slow", so that request times out, and far enough below the
  // 5 s limit of RunUntil.
  BaseRequest::timeoutSeconds = 0.2;
  struct Case { std::string url; std::string errorHas; };
  // The fragments leave out the first letter, so "Timed out" and "timed out" both match. The last
  // case uses a port on which nothing listens.
  const Case cases[] = {
      {"/api/broken", "500"},
      {"/api/slow", "imed out"},
      {"http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/x", "onnect"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    Answer a;
    request_->Get(c.url, a.Callback());
    RunUntil(a);
    ASSERT_TRUE(a.called);
    EXPECT_FALSE(a.success);
    EXPECT_NE(a.text.find(c.errorHas), std::string::npos) << a.text;
  }
}

// The slow address keeps the request open while its object is destroyed. The callback must then
// stay silent, since the code it points into may be gone as well.
TEST_F(BaseRequestTest, RequestsDieWithTheirComponent) {
  Answer a;
  request_->Get("/api/slow", a.Callback());
  zn::GameObject::Destroy(request_->gameObject());
  for (int i = 0; i < 10; ++i) zn::World::Get().Step(1.0f / 60, 1.0 / 60);
  EXPECT_FALSE(a.called);
}

TEST(ServiceSettings, TheShippedAssetFillsTheClients) {
  ServiceSettings::Apply();
  auto s = zn::Resources::LoadData<ServiceSetting>(ServiceSettings::kPath);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->serverDomain.empty());
  EXPECT_TRUE(s->serverDomain.starts_with("https://"));  // requests leave the device over TLS only
  ServiceSettings::Apply(*s);
  EXPECT_EQ(BaseRequest::Domain, s->serverDomain);
  // This address is built from the separate config host in the asset, not from the server domain.
  EXPECT_EQ(BaseRequest::urlUnitid, s->unitConfigHost + "/zephyrnookandroid.json");
  EXPECT_EQ(ServiceSettings::bundleId, s->bundleId);
}

// Outside debug an identifier keeps its first four characters, "abcdef123456" becoming "abcd***",
// while one as short as "xyz" is replaced by stars entirely. Other fields such as user are printed
// in full.
TEST(BaseRequestText, IdentifiersAreMaskedOutsideDebug) {
  BaseRequest::Forms f = {{"af_id", "abcdef123456"}, {"idfa", "xyz"}, {"user", "p1"}};
  EXPECT_EQ(BaseRequest::FormsText(f, true), "{[af_id, abcdef123456],[idfa, xyz],[user, p1]}");
  EXPECT_EQ(BaseRequest::FormsText(f, false), "{[af_id, abcd***],[idfa, ***],[user, p1]}");
  EXPECT_EQ(BaseRequest::FormsText({}, true), "{}");
}

}  // namespace
