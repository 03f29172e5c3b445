// Renders the game screen and every popup to PNG files (ZN_SHOTS=<dir>), in a language per run of the
// test (ZN_SHOTS_LANG, default en), for looking at them. Without ZN_SHOTS the pictures are still made
// in a temporary folder and checked for being written.
#include <cstdlib>

#include "engine/render/Renderer.h"
#include "tests/game/play/PlayScene.h"
#include "game/ui/UtilsHud.h"

namespace zn::test {

using Screenshots = PlayScene;

// One continuous play session: each step relies on the state the last one left, so popups and ads
// are closed before the next picture and steps cannot be reordered freely. The frames between a
// press and its picture let the screen come to rest.
TEST_F(Screenshots, EveryScreenAndPopup) {
  const char* out = std::getenv("ZN_SHOTS");
  const char* langEnv = std::getenv("ZN_SHOTS_LANG");
  std::string lang = langEnv ? langEnv : "en";
  std::filesystem::path shots = out ? std::filesystem::path(out) : dir / "shots";
  std::filesystem::create_directories(shots);
  // Replaces the instant fill from SetUp and updates ads, so the CloseFullScreen calls below reach
  // this mediation.
  UseAds(AdFill::House);
  native->valid = native->loaded = false;
  Start(3, 0, lang);
  Frame(30);
  auto shot = [&](const std::string& name) {
    // Language and name form the file name, as in "en-game.png", so runs in several languages can
    // share a folder.
    std::string path = (shots / (lang + "-" + name + ".png")).string();
    EXPECT_TRUE(Renderer::Get().RenderToPNG(path, 750, 1334)) << path;
    EXPECT_TRUE(std::filesystem::exists(path));
  };
  UtilsHud::ShowTap(Level()->transform(), {-200, 300, 0});
  UtilsHud::ShowError(Level()->transform(), {200, 200, 0});
  Frame(10);
  shot("game");
  for (int i = 0; i < 6; ++i) Level()->ShowError({});
  Frame(40);
  HudMsg::ShowMsg("+1 💡");
  Frame(5);
  shot("game-watchad-toast");
  HudMsg::HideMsg();
  Press("Menu/TipNum");
  Frame(30);
  shot("tips");
  PressIn("TipsPopUp", "Content/Panel/OK");
  Frame(30);
  // With no tips left, the same button opens GetTipsPopUp instead of the TipsPopUp seen above.
  UserModel::Get()->keyCount = 0;
  Press("Menu/TipNum");
  Frame(30);
  shot("gettips");
  PressIn("GetTipsPopUp", "Content/Back");
  Frame(30);
  Press("Menu/Skip");
  Frame(30);
  shot("skip");
  PressIn("SkipTipsPopUp", "Content/Back");
  Frame(30);
  // The finish popup is pictured with the desktop native ad plug-in. The fixture's fake is held in
  // previous meanwhile, which keeps native valid, and goes back once the popup's button has been
  // pressed.
  auto previous = NativeAdPlugin::Install(std::make_unique<DesktopNativeAdPlugin>(true));
  Level()->Completion({});
  Frame(20);
  shot("success");
  // The full-screen ad has to go before the finish popup can be pictured, 84 frames later.
  ads->CloseFullScreen();
  Seconds(1.4f);
  shot("finish-native");
  PressIn("FinishPopUp", "Content/Receive");
  NativeAdPlugin::Install(std::move(previous));
  Frame(60);
  shot("rewarded");
  ads->CloseFullScreen();
  Frame(30);
  Popups()->ShowAllFinish();
  Frame(30);
  shot("allfinished");
  PressIn("FinishAllLevelPopUp", "Content/OK");
  Frame(30);
  Popups()->ShowChrist();
  Frame(30);
  shot("christ");
  PressIn("ChristPopUp", "Content/Back");
  Frame(30);
  Level()->Completion({});
  Frame(10);
  shot("interstitial");
  ads->CloseFullScreen();
  HudWait::ShowWaiting();
  Frame(20);
  shot("waiting");
}

}  // namespace zn::test
