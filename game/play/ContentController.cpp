/*
 * Runs the play screen: it builds the menu bar, puts the current level's template under "Content"
 * and moves on when the player skips or a NextLevel event arrives. InitRoutine sets things up over
 * several frames and ends in the first ShowLevel and the event listeners. ShowLevel replaces the
 * page, saves progress, restarts the tip reminder and starts warming the following level, which
 * LateUpdate carries on. Tips are spent by broadcasting OnTipNumModify, which TipNumModify turns
 * into the saved count and its label.
 */
#include "game/play/ContentController.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "game/ads/ADManager.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/MyAppStart.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/TextFormat.h"
#include "game/data/UserModel.h"
#include "game/play/LevelAnalytics.h"
#include "game/play/LevelBasePage.h"
#include "game/services/analytics/AnalyticsUtil.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/Popups.h"
#include "platform/ads/AdMediation.h"

using namespace zn;

ZN_REGISTER(ContentController)

void InstallPlayServices() {
  // Only hooks nobody installed yet: a start-up that brings its own keeps it.
  if (!MyAppStart::logRetention) MyAppStart::logRetention = [] { RetainedAnalytics::Analytics(); };
  if (!MyAppStart::initAdManager)
    MyAppStart::initAdManager = [] {
      ADManager::Init();
      ADManager::CloseAD(GameAdID::Banner);
    };
  if (!Utils::isRewardReady) Utils::isRewardReady = [] { return ADManager::IsCanShowAD(GameAdID::Reward); };
  if (!Utils::isInterstitialReady)
    Utils::isInterstitialReady = [] { return ADManager::IsCanShowAD(GameAdID::Interstitial); };
  if (!Utils::logAnalyticsEvent) Utils::logAnalyticsEvent = [](const std::string& name) { AnalyticsUtil::Log(name); };
}

namespace {
constexpr const char* kClickGetTipKey = "storage_clickGetTip";
constexpr const char* kEnterChristKey = "storage_enterChrist";

// Null both for a missing path and for an object without a Button, so callers need a single test.
Button* ButtonAt(GameObject* root, const char* path) {
  GameObject* g = root->Find(path);
  return g ? g->GetComponent<Button>() : nullptr;
}
// Screens that other parts of the game add; activated by class name when they are in the build.
void ActivateScreen(const char* className) {
  // The type is looked up first, so a screen class that is not registered ends in a warning
  // instead of a request to the controller manager.
  if (!ControllerManager::Instance || !TypeRegistry::Get().Find(className)) {
    Debug::LogWarning("screen ", className, " is not part of this build");
    return;
  }
  if (BaseCanvas* screen = ControllerManager::Instance->GetController(className)) screen->gameObject()->SetActive(true);
}
std::string Prefix() { return Global::GetAnalyticsPrefix(); }
}  // namespace

void ContentController::Fields(FieldVisitor& v) {
  BaseController::Fields(v);
  v("menuTemplate", menuTemplate);
  v("_strengthNum", _strengthNum);
  v("levelIndex", levelIndex);
  v("refreshLevelTimeStamp", refreshLevelTimeStamp);
}

void ContentController::Methods(MethodRegistrar<ContentController>& r) {
  r.Add("ShowLevel", &ContentController::ShowLevel)
      .Add("RefreshChristButton", &ContentController::RefreshChristButton)
      .Add("Refresh", &ContentController::Refresh)
      .Add("Menu", &ContentController::Menu)
      .Add("Select", &ContentController::Select)
      .Add("TipNum", &ContentController::TipNum)
      .Add("Skip", &ContentController::Skip)
      .Add("TipNumModify", &ContentController::TipNumModify);
}

void ContentController::Awake() {
  BaseController::Awake();
  Instance = this;
  // Done in Awake so that the hooks are in place before Start launches the set-up routine.
  InstallPlayServices();
}

void ContentController::OnEnable() {
  BaseController::OnEnable();
  if (auto* canvas = GetComponent<Canvas>()) canvas->sortingOrder = 1;
}

void ContentController::Start() {
  BaseController::Start();
  StartRoutine(InitRoutine(), "Init");
  AdMediation& sdk = AdMediation::Get();
  // Once the SDK is ready the banner follows the rule of whatever is on screen.
  sdk.Init([] {
    // The SDK may be ready before the first level exists; the banner is then simply shown.
    if (LevelBasePage* page = LevelBasePage::Instance.get()) page->RefreshBanner();
    else AdMediation::Get().ShowBanner();
  });
}

void ContentController::OnDestroy() {
  if (listening_) {
    listening_ = false;
    // A missing table entry has nothing to remove. The OnQuestionMutiError listener is added a
    // frame after listening_ is set, so it may not be there yet.
    if (EventCenter::HasEntry(UtilsEventType::OnTipNumModify))
      EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, this, &ContentController::TipNumModify);
    if (EventCenter::HasEntry(UtilsEventType::NextLevel))
      EventCenter::RemoveListener(UtilsEventType::NextLevel, this, &ContentController::mShowLevelCall);
    if (EventCenter::HasEntry(UtilsEventType::OnQuestionMutiError))
      EventCenter::RemoveListener(UtilsEventType::OnQuestionMutiError, this, &ContentController::OnQuestionMutiError);
  }
  // Cleared only while it still points here, so a newer controller that took the slot keeps it.
  if (Instance.get() == this) Instance.reset();
  BaseController::OnDestroy();
}

// The order matters: the menu must exist before its parts are looked up, and those must be found
// before ShowTipText and ShowLevel use them. Without a menu template the routine still goes on,
// leaving the menu fields unset.
Routine ContentController::InitRoutine() {
  co_await NextFrame();
  GameObject* root = gameObject();
  GameObject* menu = menuTemplate ? Instantiate(menuTemplate, root) : nullptr;
  if (menu) menu->SetName("Menu");
  else Debug::LogError("ContentController: no menu bar template");
  co_await NextFrame();

  if (menu) {
    if (Button* b = ButtonAt(root, "Menu/Refresh")) b->onClick.AddListener(Callback<>::Bind(this, &ContentController::Refresh));
    if (Button* b = ButtonAt(root, "Menu/Menu")) b->onClick.AddListener(Callback<>::Bind(this, &ContentController::Menu));
    if (Button* b = ButtonAt(root, "Menu/Select")) b->onClick.AddListener(Callback<>::Bind(this, &ContentController::Select));
    if (Button* b = ButtonAt(root, "Menu/TipNum")) {
      b->onClick.AddListener(Callback<>::Bind(this, &ContentController::TipNum));
      // The button's second child is what shakes as the tip reminder; with fewer children there is
      // no shake.
      if (b->gameObject()->childCount() > 1) tipTrans = b->gameObject()->GetChild(1)->transform();
    }
    if (Button* b = ButtonAt(root, "Menu/Skip")) {
      b->onClick.AddListener(Callback<>::Bind(this, &ContentController::Skip));
      _skip = b;
    }
    _skip_ad = root->Find("Menu/Skip/AD");
    _skip_ad_hide = root->Find("Menu/Skip/ADHide");
    if (GameObject* t = root->Find("Menu/TipNum/Text")) _tipNum = t->GetComponent<Text>();
    _christButton = ButtonAt(root, "Menu/Christ");
    _christDotObject = root->Find("Menu/Christ/dot");
  }
  co_await NextFrame();

  int saved = UserModel::Get()->levelId;
  // A fresh or invalid save, such as 0, starts at level 1.
  levelIndex = saved < 2 ? 1 : saved;
  ShowTipText();
  co_await NextFrame();

  if (Utils::FirstOpenApp()) AnalyticsUtil::Log("ShowFirstLevel");
  AnalyticsUtil::Log("ShowContent");
  ShowLevel();
  // Listening starts after the first level is up, so a NextLevel sent during set-up does not
  // advance it.
  EventCenter::AddListener(UtilsEventType::OnTipNumModify, this, &ContentController::TipNumModify);
  EventCenter::AddListener(UtilsEventType::NextLevel, this, &ContentController::mShowLevelCall);
  // From here on OnDestroy has listeners to remove.
  listening_ = true;
  co_await NextFrame();

  if (_christButton) _christButton->onClick.AddListener(Callback<>([] { ChristPopUp::ShowChristmasSelect(); }));
  EventCenter::AddListener(UtilsEventType::OnQuestionMutiError, this, &ContentController::OnQuestionMutiError);
  initialised_ = true;
  co_await NextFrame();
}

void ContentController::ShowTipText() {
  if (_tipNum) _tipNum->SetText("X " + std::to_string(UserModel::Get()->keyCount));
}

// Builds the template path from a level's record name; an empty result tells the caller to fall
// back.
std::string ContentController::LevelPath(const std::string& name, bool christmas) {
  if (christmas) return "ActivityLevels/Christ/" + name;
  int number = 0;
  try {
    // Leading digits are enough here, and the whole name still ends the path: "12b" gives
    // "Levels/Level050/12b".
    number = std::stoi(name);
  } catch (const std::exception&) {
    return {};  // not a level number: no template
  }
  char group[16];
  // Folders hold fifty numbers each and are named by the multiple of 50 above them: 7 and 49 go to
  // 050, 50 goes to 100 and 120 to 150.
  std::snprintf(group, sizeof group, "%03d", number / 50 * 50 + 50);
  return std::string("Levels/Level") + group + "/" + name;
}

// Builds level i without touching the page now on screen. Any failure on the way (no record, no
// path, no usable template) falls back to the empty level, and null is returned only when that is
// missing too.
GameObject* ContentController::GetLevel(int i) {
  const ConfigModel* config = ConfigManager::Current();
  std::string name;
  if (config) {
    try {
      // Levels count from 1 and records from 0.
      name = config->GetQuestionModel(i - 1).name;
    } catch (const std::exception& e) {
      Debug::LogError("ContentController: no level record ", i, ": ", e.what());
    }
  }
  Debug::LogWarning("model.name:", name);
  std::string path = LevelPath(name, Global::christmas);
  ++levelsBuilt_;
  // Counts as warm only if the warmer had finished this very path.
  if (path == warmer_.templatePath() && warmer_.done()) ++warmLevelsBuilt_;
  std::shared_ptr<Template> templ = path.empty() ? nullptr : Resources::LoadTemplate(path);
  // A template that carries no level component cannot be played either.
  if (templ && !templ->prototype()->GetComponent<LevelBasePage>()) {
    Debug::LogError("ContentController: the template ", path, " has no level component");
    templ = nullptr;
  }
  if (!templ) templ = Resources::LoadTemplate(kEmptyLevel);
  if (!templ) {
    Debug::LogError("ContentController: no ", kEmptyLevel, " template");
    return nullptr;
  }
  GameObject* content = gameObject()->Find("Content");
  GameObject* level = Instantiate(templ, content ? content : gameObject());
  level->SetName("Level" + std::to_string(i));
  return level;
}

void ContentController::ShowLevel() {
  const ConfigModel* config = ConfigManager::Current();
  // Past the last level play starts over: with 300 questions, 301 becomes 1. Callers can therefore
  // just add one to levelIndex.
  if (config && config->GetQuestionCount() < levelIndex) levelIndex = 1;
  GameObject* level = GetLevel(levelIndex);
  // The new level is already built here, while currentLevelPage still points at the old one. The
  // page's own Destroy runs before its object is destroyed.
  if (LevelBasePage* old = currentLevelPage.get()) {
    old->Destroy();
    GameObject::Destroy(old->gameObject());
  }
  UserModel::SaveLevel(levelIndex);
  currentLevelPage = level ? level->GetComponent<LevelBasePage>() : nullptr;
  // Set before InitLevel, so code that runs from there finds the new page through Instance.
  LevelBasePage::Instance = currentLevelPage;
  if (currentLevelPage) currentLevelPage->InitLevel(levelIndex);
  // About two level changes in three ask for an ad; ShowInterstitialAD may still decline.
  if (Random::Range(0, 100) <= 65) ShowInterstitialAD(levelIndex);
  notifyUseTip(currentLevelPage ? currentLevelPage->templateName() : std::string());
  PrepareNextLevel();
}

// Wraps as ShowLevel does, but leaves levelIndex alone.
int ContentController::NextLevelIndex() const {
  const ConfigModel* config = ConfigManager::Current();
  int next = levelIndex + 1;
  return config && config->GetQuestionCount() < next ? 1 : next;
}

void ContentController::PrepareNextLevel() {
  const ConfigModel* config = ConfigManager::Current();
  int next = NextLevelIndex();
  // Clearing drops whatever was prepared for an earlier level.
  if (!config || !warmNextLevel) {
    warmer_.Clear();
    return;
  }
  try {
    const QuestionModel& q = config->GetQuestionModel(next - 1);
    GameObject* content = gameObject()->Find("Content");
    // The path comes from the same LevelPath that GetLevel uses; if the two differed, the prepared
    // level would not match the one visited.
    warmer_.Prepare(LevelPath(q.name, Global::christmas), q.question,
                    TextFormat::Format("main_lv", {std::to_string(q.id)}), content ? content : gameObject());
  } catch (const std::exception&) {
    warmer_.Clear();  // no record: the visit will show the empty level
  }
}

void ContentController::LateUpdate() {
  BaseController::LateUpdate();
  // Most frames have nothing left to warm: the input scan is skipped then.
  if (!warmer_.done()) warmer_.Step(PlayerActing());
}

// True while a finger is down, text is being typed or composed, or one of the first three mouse
// buttons or a key is held. The warmer is told this at each step.
bool ContentController::PlayerActing() {
  if (Input::touchCount() > 0 || !Input::inputString().empty() || !Input::compositionString().empty()) return true;
  for (int b = 0; b < 3; ++b)
    if (Input::GetMouseButton(b)) return true;
  for (int k = 1; k < int(KeyCode::Count); ++k)
    if (Input::GetKey(KeyCode(k))) return true;
  return false;
}

void ContentController::ShowInterstitialAD(int index) {
  // The first ten levels show no interstitial, except in Christmas mode, where this limit does not
  // apply.
  if (index <= 10 && !Global::christmas) return;
  auto listener = std::make_shared<ADNotify>();
  listener->onAdClick = [] { AnalyticsUtil::Log(Prefix() + "ad_ad_interstitial_click"); };
  listener->onAdClose = [] { AnalyticsUtil::Log(Prefix() + "ad_ad_interstitial_close"); };
  Utils::ADInterstitialSuceessRate();
  // The show event is logged only when the ad manager reports success.
  if (ADManager::ShowAD(GameAdID::Interstitial, listener)) AnalyticsUtil::Log(Prefix() + "ad_ad_interstitial_show");
}

void ContentController::mShowLevelCall() {
  levelIndex += 1;
  ShowLevel();
}

void ContentController::RefreshChristButton() {
  // The dot stays visible until the stored value becomes non-zero.
  if (_christDotObject) _christDotObject->SetActive(Prefs::GetInt(kEnterChristKey, 0) == 0);
}

void ContentController::Refresh() {
  if (LevelBasePage* l = LevelBasePage::Instance.get()) l->analytics().Click_refresh();
  // The same page is reset in place, not rebuilt, and the wait for the tip reminder starts again
  // below.
  if (currentLevelPage) currentLevelPage->Refresh();
  notifyUseTip(currentLevelPage ? currentLevelPage->templateName() : std::string());
}

void ContentController::Select() {
  if (currentLevelPage) currentLevelPage->analytics().Click_levels();
  ActivateScreen("LevelSelectController");
}

void ContentController::Menu() {
  if (currentLevelPage) currentLevelPage->analytics().Click_menu();
  ActivateScreen("MenuController");
}

void ContentController::TipNum() {
  // Pressing the button removes the watch-an-ad hint for good: its object is destroyed here, and
  // the key stored below stops OnQuestionMutiError from showing it again.
  if (_watchADTipsAnim) {
    _watchADTipsAnim->DOKill();
    GameObject::Destroy(_watchADTipsAnim->gameObject());
  }
  _watchADTipsAnim.reset();
  Prefs::SetInt(kClickGetTipKey, 1);
  if (currentLevelPage) currentLevelPage->analytics().Click_tips();
  // Sent before the count is checked, so listeners hear of the dialog whether a tip is spent or
  // the player has none left.
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogShow);
  if (UserModel::Get()->keyCount <= 0) {
    if (PopUpManager::Instance) PopUpManager::Instance->ShowGetTip();
    return;
  }
  // The tip is paid for through the event, so TipNumModify lowers and saves the count and other
  // listeners can react too.
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -1);
  if (PopUpManager::Instance) PopUpManager::Instance->ShowTip(levelIndex);
  if (currentLevelPage) currentLevelPage->analytics().Ad_use_tips();
  AnalyticsUtil::Log(Prefix() + "scn_all_tips");
}

void ContentController::Skip() {
  if (_skip) {
    // Locked for one second, so a quick double tap skips one level only. The callback tests its
    // reference, as the button may be gone by then.
    _skip->SetInteractable(false);
    Ref<Button> skip = _skip;
    After([skip] { if (skip) skip->SetInteractable(true); }, 1);
  }
  // Logged before ShowLevel swaps currentLevelPage, so the click counts for the level being left.
  if (currentLevelPage) currentLevelPage->analytics().Click_skip();
  // A skip costs two tips; with fewer, the popup opens and the level stays.
  if (UserModel::Get()->keyCount < 2) {
    if (PopUpManager::Instance) PopUpManager::Instance->ShowSkip();
    return;
  }
  levelIndex += 1;
  ShowLevel();
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -2);
  if (currentLevelPage) currentLevelPage->analytics().Ad_use_skip();
  AnalyticsUtil::Log(Prefix() + "scn_all_skip");
}

// Adds a signed count: negative spends, positive earns. With 1 tip left, -2 gives -1, which is
// logged and stored as 0.
void ContentController::TipNumModify(int count) {
  UserModel* model = UserModel::Get();
  // Saturating: a huge reward on a huge count must not wrap round to a negative one.
  int64_t sum = int64_t(model->keyCount) + count;
  if (sum < 0) {
    Debug::LogError("model.keyCount < 0 : ", sum);
    sum = 0;
  }
  model->keyCount = int(std::min<int64_t>(sum, INT_MAX));
  UserModel::Save(model);
  ShowTipText();
}

void ContentController::OnQuestionMutiError() {
  // Nothing happens once the tips button has been pressed, or while the hint is already up.
  if (Prefs::GetInt(kClickGetTipKey, 0) != 0 || _watchADTipsAnim) return;
  GameObject* watch = gameObject()->Find("Menu/TipNum/WatchAD");
  auto* anim = watch ? watch->GetComponent<TweenAnimation>() : nullptr;
  if (!anim) return;
  watch->SetActive(true);
  anim->DOPlay();
  _watchADTipsAnim = anim;
}

// Restarts the wait for the tip reminder; called whenever a level is shown or refreshed.
void ContentController::notifyUseTip(const std::string& levelName) {
  resetTipTween();
  refreshLevelTimeStamp = Time::time;
  std::string bare = levelName;
  // The exception list holds bare names, so "Level120" is compared as "120".
  for (size_t p; (p = bare.find("Level")) != std::string::npos;) bare.erase(p, 5);
  for (auto& n : NotNeedTipAniLevels)
    if (n == bare) return;
  // Started under a name so that resetTipTween can stop it while it is still waiting.
  StartRoutine(shakeTip(), "shakeTip");
}

Routine ContentController::shakeTip() {
  while (Time::time - refreshLevelTimeStamp < kShakeDelay) co_await NextFrame();
  // Loops without end, so it runs until resetTipTween kills it.
  if (tipTrans)
    tipTween = Tweens::ShakeScale(tipTrans.get(), 0.5f, Vec3{0.3f, 0.3f, 0}, 10, 90, true).SetLoops(-1, LoopType::Yoyo);
}

void ContentController::resetTipTween() {
  StopRoutine("shakeTip");
  tipTween.Kill(false);
  // A shake killed midway leaves the picture at an odd scale, so the normal one is put back after
  // the kill.
  if (tipTrans) tipTrans->SetLocalScale({1, 1, 1});
}
