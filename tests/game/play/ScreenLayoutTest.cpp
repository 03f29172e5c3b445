// The layout check over the screens as the game fills them (texts set by code: level names, day
// cards, counts), in every language and screen shape.
#include <unicode/uchar.h>

#include "engine/core/Utf8.h"
#include "engine/render/Text.h"
#include "tests/game/play/PlayScene.h"
#include "game/play/LevelSelectLinks.h"
#include "tools/checker/LayoutCheck.h"

namespace zn::test {

class ScreenLayout : public PlayScene {
 protected:
  // Checks one screen that is already open. Layout faults are gathered in problems rather than
  // reported at once, so a single run lists them for all combinations; a screen that is absent
  // fails right here.
  void Check(const std::string& name, const ScreenShape& shape, const std::string& lang) {
    Component* c = host.FindScreenOrPopup(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_TRUE(c->gameObject()->activeInHierarchy()) << name;
    LayoutCheckTarget target{name, lang, shape, {}, false};
    CheckLayout(*c->gameObject(), target, problems);
    // Every screen says in words what it is for (a picture alone is a riddle).
    bool words = false;
    // One letter anywhere in the child texts is enough. Digits and signs alone, such as "3/5", do
    // not count, while u_isalpha accepts letters of any script, so Chinese or Arabic text passes.
    for (Text* t : c->gameObject()->GetComponentsInChildren<Text>())
      for (char32_t ch : DecodeUtf8(t->text())) words = words || u_isalpha(UChar32(ch));
    if (!words) problems.push_back({name, "", "", lang + " " + shape.name + ": shows no words"});
  }
  // Switches the object off directly instead of pressing its close button, so none of the button's
  // effects run. A screen that is not there is ignored.
  void Hide(const std::string& name) {
    if (Component* c = host.FindScreenOrPopup(name)) c->gameObject()->SetActive(false);
    Frame(2);
  }
  std::vector<ResourceError> problems;
};

// Walks through the screens once for every pair of shape and language. Each screen is hidden
// before the next is checked, except the menu, which stays open beneath the daily and limited-time
// popups.
TEST_F(ScreenLayout, EveryScreenFitsInEveryLanguageAndShape) {
  for (const ScreenShape& shape : kScreenShapes)
    for (const char* lang : kLayoutLanguages) {
      // The language is chosen at start, so each pair builds the game from nothing. The fakes
      // installed by SetUp remain in place.
      World::Get().Reset();
      ResetGame();
      InstallEngine();
      // The width stays at 750 and only the height varies. It is set before Start, so that the
      // scene is built for this shape.
      Camera::main()->SetScreen(750, int(shape.height));
      Start(0, 12, lang);
      Frame(10);
      Check("ContentController", shape, lang);
      Press("Menu/Select");
      // Leaves 36 frames for the screen to open and settle, so that the check does not measure it
      // halfway.
      Seconds(0.6f);
      Check("LevelSelectController", shape, lang);
      Hide("LevelSelectController");
      Press("Menu/Christ");
      Seconds(0.6f);
      Check("LevelSelectChristmasController", shape, lang);
      Hide("LevelSelectChristmasController");
      Press("Menu/Menu");
      Seconds(0.6f);
      Check("MenuController", shape, lang);
      PressIn("MenuController", "Content/Daily");
      Seconds(0.6f);
      Check("QiaoDaoController", shape, lang);
      Hide("QiaoDaoController");
      // A refusal here ends the whole test, including the remaining shapes and languages.
      ASSERT_TRUE(LevelSelectLinks::ShowLimitedTime(600));
      Seconds(0.6f);
      Check("LimitedTimePopUp", shape, lang);
      Hide("LimitedTimePopUp");
      Hide("MenuController");
      struct Popup { const char* name; std::function<void()> show; };
      // ScorePopUp is listed twice, once for each value of its flag. The lambdas capture by
      // reference, which is fine because they run within this same loop pass.
      for (const Popup& p : {Popup{"SkipTipsPopUp", [&] { Popups()->ShowSkip(); }},
                             Popup{"GetTipsPopUp", [&] { Popups()->ShowGetTip(); }},
                             Popup{"TipsPopUp", [&] { Popups()->ShowTip(12); }},
                             Popup{"FinishPopUp", [&] { Popups()->ShowFinish(12, false); }},
                             Popup{"FinishAllLevelPopUp", [&] { Popups()->ShowAllFinish(); }},
                             Popup{"ChristPopUp", [&] { Popups()->ShowChrist(); }},
                             Popup{"ScorePopUp", [&] { Popups()->ShowScore(false, {}); }},
                             Popup{"ScorePopUp", [&] { Popups()->ShowScore(true, {}); }}}) {
        p.show();
        Seconds(0.6f);
        Check(p.name, shape, lang);
        Hide(p.name);
      }
    }
  // All findings go into one failure message, with the count in front.
  std::string report;
  for (auto& e : problems) report += e.ToString() + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << report;
}

}  // namespace zn::test
