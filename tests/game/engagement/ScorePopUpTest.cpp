// The rating popup on its real template: stars, the feedback form, the close action, and the
// feedback post as the review server receives it.
#include <chrono>
#include <thread>

#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/engagement/RateUtil.h"
#include "game/services/ServiceSettings.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

// Drives the popup with tap scripts and records its two outward effects: the addresses it asks to
// open and the number of times its close action runs.
class ScorePopUpTest : public LevelScene {
 public:
  void SetUp() override {
    LevelScene::SetUp();
    // Catches the address instead of leaving the game, and reports success. The lambda holds this,
    // so TearDown has to clear the hook before the fixture is destroyed.
    RateUtil::openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
  }
  void TearDown() override {
    RateUtil::openUrl = nullptr;
    RateUtil::reviewHost.clear();
    LevelScene::TearDown();
  }
  // With feedback set, the popup starts on the form and skips the stars.
  ScorePopUp* Open(bool feedback) {
    PopUpManager::Instance->ShowScore(feedback, [this] { ++closed; });
    auto* p = host.score();
    for (int i = 0; i < 20; ++i) host.StepFrame();  // past the pop-up animation
    return p;
  }
  std::vector<std::string> opened;
  int closed = 0;
};

TEST_F(ScorePopUpTest, FourStarsFillFourAndSwitchToFeedbackHalfASecondLater) {
  auto* p = Open(false);
  ASSERT_NE(p, nullptr);
  // -1 means that no star has been picked, and the form posts it as it is.
  EXPECT_EQ(p->_star, -1);
  Run("tap ScorePopUp/Content/Score/Star4\nexpect active ScorePopUp/Content/Score\n");
  EXPECT_EQ(p->_star, 4);
  // Stars are numbered from 1 in the template but from 0 here, so Star4 fills indexes 0 to 3.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(p->stars[size_t(i)]->GetComponent<Image>()->sprite, i < 4 ? p->selStarSprite : p->normalStarSprite);
  // 0.55 s is just past the half second for which the chosen stars stay visible.
  Run("wait 0.55\nexpect inactive ScorePopUp/Content/Score\nexpect active ScorePopUp/Content/Feedback\n");
  // OK stays disabled while the text is empty; a single character enables it.
  EXPECT_FALSE(p->_okBtn->interactable);
  Run("tap ScorePopUp/Content/Feedback/InputField\ntype x\n");
  EXPECT_TRUE(p->_okBtn->interactable);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(closed, 0);
}

TEST_F(ScorePopUpTest, FiveStarsOpenTheStorePageAndClose) {
  // The store address is built from this id, so it is set before the star is tapped.
  ServiceSettings::bundleId = "com.zephyrnook.game";
  auto* p = Open(false);
  Run("tap ScorePopUp/Content/Score/Star5\nwait 0.6\n");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=com.zephyrnook.game");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_FALSE(p->_feedback->activeSelf());
}

TEST_F(ScorePopUpTest, EveryWayOfClosingRunsTheActionOnce) {
  for (const char* close : {"ScorePopUp/Content/Score/Close", "ScorePopUp/Content/Feedback/Close"}) {
    // Both passes share the counter, so it starts again from zero for each way of closing.
    closed = 0;
    // Each Close button belongs to one page, so the path decides which page the popup opens on.
    Open(std::string(close).find("Feedback") != std::string::npos);
    Run(std::string("tap ") + close + "\nwait 0.4\n");
    EXPECT_EQ(closed, 1) << close;
  }
}

TEST_F(ScorePopUpTest, FeedbackFormPostsRateContentAndClientInfoEncoded) {
  // Replying with 500 sends the post down its failure path, which must not disturb the game.
  LocalHttpServer server([](const ReceivedRequest&) { return CannedResponse{500, "Oops", "x"}; });
  RateUtil::reviewHost = server.Url("/");
  RateUtil::version = "2.1.0";
  ServiceSettings::bundleId = "com.zephyrnook.game";
  auto* p = Open(true);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->_star, -1);
  Run("expect active ScorePopUp/Content/Feedback\ntap ScorePopUp/Content/Feedback/InputField\n");
  // Unencoded, the & and = would split this text into extra fields; the count of three below shows
  // that they did not.
  p->_inputField->SetText("a=1&b=\"2\" 👍");
  Run("tap ScorePopUp/Content/Feedback/OK\n");
  // The popup has closed without waiting for the server's answer.
  EXPECT_EQ(closed, 1);
  // The post runs on the web worker; the frame loop never waits for it.
  for (int i = 0; i < 200 && server.requests().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  auto got = server.requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].target, "/api/review");
  auto form = LocalHttpServer::ParseForm(got[0].body);
  ASSERT_EQ(form.size(), 3u);
  EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"rate", "-1"}));
  EXPECT_EQ(form[1].second, "a=1&b=\"2\" 👍");
  EXPECT_EQ(form[2].second, "{\"bundleID\":\"com.zephyrnook.game\",\"version\":\"2.1.0\"}");
  // A failed answer is ignored.
  for (int i = 0; i < 200 && Http::InFlight() > 0; ++i) {
    // Frames keep running while the answer is awaited, for about a second at most.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    host.StepFrame();
  }
  Run("frames 2\n");
}

TEST(RateUtilTest, ClientInfoIsEscapedJson) {
  // A quote and a backslash each need a backslash in front, or the JSON would break.
  RateUtil::ClientInfo info{"a\"b", "1\\2"};
  EXPECT_EQ(info.ToJson(), "{\"bundleID\":\"a\\\"b\",\"version\":\"1\\\\2\"}");
}

}  // namespace
}  // namespace zn::test
