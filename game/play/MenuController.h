// The settings menu: music, sound and vibration switches, and buttons for the daily check-in, rating,
// feedback, terms, privacy, language and (while today's window is open) the limited-time offer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/BaseCanvas.h"
#include "game/data/LanguageType.h"

namespace zn {
class Button;
class Image;
class Sprite;
}  // namespace zn

class MenuController : public BaseController {
  ZN_COMPONENT(MenuController, BaseController)
 public:
  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<MenuController>& r);
  uint8_t UpdateMask() const override { return 0; }

  zn::Ref<zn::Button> bgSoundButton, soundButton, vibrationButton;
  zn::Ref<zn::Image> _bgSoundImage, _soundImage, _vibrationImage;
  // 0 music on, 1 music off, 2 sound on, 3 sound off, 4 vibration on, 5 vibration off.
  std::vector<std::shared_ptr<zn::Sprite>> settingSprite;
  // The picture index each switch shows (music, sound, vibration), as the player sees it.
  std::vector<int> shownPicture{0, 2, 4};

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void LanguageSwitch() override;

  void BgSoundSwitch();
  void SoundSwitch();
  void VibrationSwitch();
  void OpenTerms();
  void OpenPrivacy();
  void OpenLimitedTime();

  // Opens a web page in the desktop's browser (replaced in tests). Only http(s) addresses are opened.
  static inline std::function<void(const std::string& url)> openUrl;
  static bool OpenUrl(const std::string& url);

 private:
  void ShowSwitches();
  void SetPicture(zn::Image* image, size_t index, size_t which);
};

// The language screen: English and Chinese.
// Every language the game ships, each in its own name ("Content/en" … "Content/ja"). The choice is
// kept under "LanguageType" (the LanguageType number that start-up reads), so it outlives the run.
class LanguageController : public BaseController {
  ZN_COMPONENT(LanguageController, BaseController)
 public:
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnEnable() override;
  void Choose(LanguageType language);
};
