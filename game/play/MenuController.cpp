/*
 * Runs the settings menu and the language screen. Awake wires the buttons by their path in the
 * screen, and Start shows the saved switches. A switch tap flips its flag in the shared UserModel,
 * saves it and changes the picture, while the other buttons open popups, screens or web pages. A
 * language choice goes to ConfigManager and to the preferences. Loading this code also installs a
 * screen shake as the desktop's substitute for vibration.
 */
#include "game/play/MenuController.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/app/AppSetting.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "game/engagement/UtilsLimitedTime.h"
#include "game/play/LevelSelectLinks.h"
#include "platform/vibration/Vibrator.h"

ZN_REGISTER(MenuController)
ZN_REGISTER(LanguageController)

namespace {

// A path that is not found, or an object without a button, is skipped silently. A path spelled
// differently from the screen's tree therefore leaves a dead button and no log line.
void Wire(zn::GameObject* root, const char* path, zn::Callback<> action) {
  zn::GameObject* g = root->Find(path);
  auto* b = g ? g->GetComponent<zn::Button>() : nullptr;
  if (b) b->onClick.AddListener(std::move(action));
}

// Accepts null, so an unassigned button simply yields no image, and SetPicture later ignores it.
zn::Image* ImageOf(zn::Button* b) {
  zn::GameObject* g = b ? b->gameObject()->Find("Image") : nullptr;
  return g ? g->GetComponent<zn::Image>() : nullptr;
}

void SetLabel(zn::GameObject* root, const char* path, const char* key) {
  zn::GameObject* g = root->Find(path);
  if (auto* t = g ? g->GetComponent<zn::Text>() : nullptr) t->SetText(Localization::GetText(key));
}

// A desktop without a motor answers a vibration with a short shake of the screens on show.
void ShakeScreens() {
  // Static so that the handles outlive the call: the next call uses them to see whether a shake is
  // still running.
  static std::vector<zn::Tween> shakes;
  for (auto& t : shakes)
    if (t.IsActive()) return;  // one shake at a time, so each screen comes back to its place
  shakes.clear();
  if (!ControllerManager::Instance) return;
  zn::GameObject* root = ControllerManager::Instance->gameObject();
  for (int i = 0; i < root->childCount(); ++i) {
    zn::GameObject* screen = root->GetChild(i);
    // Hidden screens, and children that are not a BaseCanvas, are passed over. The content is
    // shaken rather than the screen object itself.
    auto* canvas = screen->activeSelf() ? screen->GetComponent<BaseCanvas>() : nullptr;
    if (zn::GameObject* c = canvas ? canvas->content() : nullptr)
      shakes.push_back(zn::Tweens::ShakePosition(c->transform(), 0.3f, zn::Vec3{14, 6, 0}, 30, 90, true));
  }
}

// Nothing reads this constant; it exists so that its initialiser installs the hook during static
// initialisation, with no call needed from elsewhere.
[[maybe_unused]] const bool kShakeInstalled = [] {
  zn::DesktopVibrator::NoMotor() = ShakeScreens;
  return true;
}();

}  // namespace

void MenuController::Fields(zn::FieldVisitor& v) {
  BaseController::Fields(v);
  v("bgSoundButton", bgSoundButton);
  v("soundButton", soundButton);
  v("vibrationButton", vibrationButton);
  v("settingSprite", settingSprite);
  v("shownPicture", shownPicture);
}

void MenuController::Methods(zn::MethodRegistrar<MenuController>& r) {
  r.Add("BgSoundSwitch", &MenuController::BgSoundSwitch)
      .Add("SoundSwitch", &MenuController::SoundSwitch)
      .Add("VibrationSwitch", &MenuController::VibrationSwitch)
      .Add("OpenTerms", &MenuController::OpenTerms)
      .Add("OpenPrivacy", &MenuController::OpenPrivacy)
      .Add("OpenLimitedTime", &MenuController::OpenLimitedTime);
}

void MenuController::Awake() {
  BaseController::Awake();
  // Looked up before Start, because ShowSwitches draws into these images and SetPicture does
  // nothing while they are null.
  _bgSoundImage = ImageOf(bgSoundButton.get());
  _soundImage = ImageOf(soundButton.get());
  _vibrationImage = ImageOf(vibrationButton.get());
  zn::GameObject* root = gameObject();
  Wire(root, "Content/Daily", zn::Callback<>([] {
         if (ControllerManager::Instance) ControllerManager::Instance->ShowQiaoDao();
       }));
  Wire(root, "Content/Scroe", zn::Callback<>([] { LevelSelectLinks::ShowScore(false); }));
  Wire(root, "Content/Feedback", zn::Callback<>([] { LevelSelectLinks::ShowScore(true); }));
  Wire(root, "Content/Terms", zn::Callback<>::Bind(this, &MenuController::OpenTerms));
  Wire(root, "Content/Privacy", zn::Callback<>::Bind(this, &MenuController::OpenPrivacy));
  Wire(root, "Content/Language", zn::Callback<>([] {
         if (!ControllerManager::Instance) return;
         if (auto* l = ControllerManager::Instance->GetController<LanguageController>()) l->gameObject()->SetActive(true);
       }));
  Wire(root, "Content/Limited", zn::Callback<>::Bind(this, &MenuController::OpenLimitedTime));
  if (auto* b = bgSoundButton.get()) b->onClick.AddListener(zn::Callback<>::Bind(this, &MenuController::BgSoundSwitch));
  if (auto* b = soundButton.get()) b->onClick.AddListener(zn::Callback<>::Bind(this, &MenuController::SoundSwitch));
  if (auto* b = vibrationButton.get())
    b->onClick.AddListener(zn::Callback<>::Bind(this, &MenuController::VibrationSwitch));
}

void MenuController::Start() {
  BaseController::Start();
  ShowSwitches();
}

void MenuController::OnEnable() {
  BaseController::OnEnable();
  // The clock button is there only while today's limited-time window is open.
  if (zn::GameObject* g = gameObject()->Find("Content/Limited")) g->SetActive(UtilsLimitedTime::LimitedTime() > 0);
}

// Looks up each text again by its key, so calling this after a change of language is enough to
// relabel the menu. Labels missing from the screen are skipped.
void MenuController::LanguageSwitch() {
  zn::GameObject* root = gameObject();
  SetLabel(root, "Content/Title", "menu_title");
  SetLabel(root, "Content/Music/Label", "menu_music");
  SetLabel(root, "Content/Sound/Label", "menu_sound");
  SetLabel(root, "Content/Vibration/Label", "menu_vibration");
  SetLabel(root, "Content/Daily/Label", "menu_daily");
  SetLabel(root, "Content/Scroe/Label", "menu_rate");
  SetLabel(root, "Content/Feedback/Label", "menu_feedback");
  SetLabel(root, "Content/Language/Label", "menu_language");
  SetLabel(root, "Content/Terms/Label", "menu_terms");
  SetLabel(root, "Content/Privacy/Label", "menu_privacy");
}

// index picks the sprite and which picks the slot of shownPicture that records it. Sprites come in
// on/off pairs: 0 and 1 for music, 2 and 3 for sound, 4 and 5 for vibration. Vibration switched
// off thus shows sprite 5 and writes 5 to slot 2. With a null image or an index past the sprites
// nothing is recorded either.
void MenuController::SetPicture(zn::Image* image, size_t index, size_t which) {
  if (!image || index >= settingSprite.size()) return;
  if (which < shownPicture.size()) shownPicture[which] = int(index);
  image->SetSprite(settingSprite[index]);
  image->SetNativeSize();
}

void MenuController::ShowSwitches() {
  const UserModel* u = UserModel::Get();
  SetPicture(_bgSoundImage.get(), u->bgSound ? 0 : 1, 0);
  SetPicture(_soundImage.get(), u->sound ? 2 : 3, 1);
  SetPicture(_vibrationImage.get(), u->vibration ? 4 : 5, 2);
}

void MenuController::BgSoundSwitch() {
  UserModel* u = UserModel::Get();
  u->bgSound = !u->bgSound;
  UserModel::Save(u);
  SetPicture(_bgSoundImage.get(), u->bgSound ? 0 : 1, 0);
  // Sent after the flag is flipped and saved, so listeners that read the model see the same value
  // as the one they are passed.
  EventCenter::Broadcast(UtilsEventType::BgSoundSwitch, u->bgSound);
}

// Unlike the music switch this sends no event: the change lies in the saved flag alone.
void MenuController::SoundSwitch() {
  UserModel* u = UserModel::Get();
  u->sound = !u->sound;
  UserModel::Save(u);
  SetPicture(_soundImage.get(), u->sound ? 2 : 3, 1);
}

void MenuController::VibrationSwitch() {
  UserModel* u = UserModel::Get();
  u->vibration = !u->vibration;
  UserModel::Save(u);
  SetPicture(_vibrationImage.get(), u->vibration ? 4 : 5, 2);
  // Switching it on gives a sample pulse (a desktop without a motor shakes the screen instead).
  if (u->vibration) Utils::Vibrate();
}

// Returns true once the address has been handed over, either to openUrl or to the system; that
// does not prove that a page appeared. The scheme test comes first, so the openUrl hook is bound
// by it too.
bool MenuController::OpenUrl(const std::string& url) {
  // Settings hold the addresses; anything but a web page (a file, a program) is refused.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    zn::Debug::LogWarning("MenuController: not a web address, not opened");
    return false;
  }
  // A hook, when set, replaces the browser and also works without a window, since it is tried
  // before the video check.
  if (openUrl) {
    openUrl(url);
    return true;
  }
  // A run without a window (scripts, tests) has no desktop to show the page on.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    zn::Debug::Log("MenuController: no window, not opening ", url);
    return false;
  }
  // SDL reports success as 0, so any other value is the failure branch.
  if (SDL_OpenURL(url.c_str()) != 0) {
    zn::Debug::LogWarning("MenuController: cannot open the browser: ", SDL_GetError());
    return false;
  }
  return true;
}

void MenuController::OpenTerms() { OpenUrl(AppSetting::UrlTerms); }
void MenuController::OpenPrivacy() { OpenUrl(AppSetting::UrlPrivacy); }

void MenuController::OpenLimitedTime() {
  // Read again at the tap because the window may have run out since OnEnable decided to show the
  // button.
  int left = UtilsLimitedTime::LimitedTime();
  if (left <= 0) return;
  LevelSelectLinks::ShowLimitedTime(left);
}

void LanguageController::Awake() {
  BaseController::Awake();
  // Counts through the enum's values up to and including ja, so it relies on them being contiguous
  // from 0 with ja last; a language placed after ja would get no button here or highlight in
  // OnEnable. The lambda copies language, so each button keeps its own value.
  for (int i = 0; i <= int(LanguageType::ja); ++i) {
    LanguageType language = LanguageType(i);
    Wire(gameObject(), ("Content/" + LanguageName(language)).c_str(), zn::Callback<>([this, language] { Choose(language); }));
  }
}

// Colours are set for all the buttons found, not just the chosen one, so the previous choice loses
// its highlight. Choose does not recolour: it hides the screen, and the next opening comes through
// here.
void LanguageController::OnEnable() {
  BaseController::OnEnable();
  // The language in force stands out, so a player who cannot read the others sees where they are.
  for (int i = 0; i <= int(LanguageType::ja); ++i) {
    LanguageType language = LanguageType(i);
    zn::GameObject* g = gameObject()->Find("Content/" + LanguageName(language));
    if (auto* image = g ? g->GetComponent<zn::Image>() : nullptr)
      image->SetColor(language == ConfigManager::GetLanguage() ? zn::Color{1.f, 0.91f, 0.64f, 1.f} : zn::Color{1.f, 1.f, 1.f, 1.f});
  }
}

void LanguageController::Choose(LanguageType language) {
  ConfigManager::SetLanguage(language);
  // The choice is stored as the enum's number, so reordering LanguageType would change what an
  // already saved preference means.
  zn::Prefs::SetInt(ConfigManager::LanguageKey, int(language));
  Hide();
}
