#include "game/play/LevelBasePage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/ads/ADManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/MusicManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/QuestionModel.h"
#include "game/data/TextFormat.h"
#include "game/data/UserModel.h"
#include "game/engagement/Notifications.h"
#include "game/framework/time/DateTime.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/ContentController.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/UtilsHud.h"
#include "platform/ads/AdMediation.h"

using namespace zn;

ZN_REGISTER(LevelBasePage)

void LevelPageHooks::Clear() {
  questionModel = {};
  showSuccessMark = showErrorMark = showTapMark = {};
  playSuccessSound = playErrorSound = stopOneShotSound = {};
  showSdkInterstitial = showManagerInterstitial = {};
  setBanner = {};
  refreshChristButton = registerNotifications = {};
  christmasInvitation = {};
  showFinish = {};
  saveLevel = {};
  logLevelEvent = {};
  levelStarted = levelEnded = {};
}

namespace {
// The hook when one is installed, else the game's own service.
template <class F, class D, class... A>
void Use(const F& hook, D&& service, A&&... a) {
  if (hook) hook(std::forward<A>(a)...);
  else service(std::forward<A>(a)...);
}

const QuestionModel* Record(int index) {
  if (LevelPageHooks::questionModel) return LevelPageHooks::questionModel(index);
  const ConfigModel* config = ConfigManager::Current();
  if (!config || index < 0) return nullptr;
  try {
    return &config->GetQuestionModel(index);
  } catch (const std::exception&) {
    return nullptr;
  }
}
}  // namespace

void LevelBasePage::Fields(FieldVisitor& v) {
  v("levelIndex", levelIndex);
  v("levelTitleText", levelTitleText);
  v("levelQuestionText", levelQuestionText);
  v("contentBGImg", contentBGImg);
  v("rectTransform", rectTransform);
  v("preventClickGo", preventClickGo);
  v("animTime", animTime);
  v("isLevelComplete", isLevelComplete);
  v("delayComplete", delayComplete);
  v("_errorCount", _errorCount);
  v("showNativeADWhenFinish", showNativeADWhenFinish);
  v("templateName", templateName_);
}

void LevelBasePage::Methods(MethodRegistrar<LevelBasePage>& r) {
  r.Add("InitLevel", &LevelBasePage::InitLevel);
  r.Add("Completion", &LevelBasePage::Completion);
  r.Add("CompletionWithMousePosition", &LevelBasePage::CompletionWithMousePosition);
  r.Add("ShowError", &LevelBasePage::ShowError);
  r.Add("ShowErrorWithMousePosition", &LevelBasePage::ShowErrorWithMousePosition);
  r.Add("ShowSuccess", &LevelBasePage::ShowSuccess);
  r.Add("ShowSuccessWithMousePosition", &LevelBasePage::ShowSuccessWithMousePosition);
  r.Add("ShowTap", &LevelBasePage::ShowTap);
  r.Add("SetEnableClick", &LevelBasePage::SetEnableClick);
  r.Add("Refresh", &LevelBasePage::Refresh);
  r.Add("RefreshBanner", &LevelBasePage::RefreshBanner);
  r.Add("LanguageSwitch", &LevelBasePage::LanguageSwitch);
}

void LevelBasePage::Awake() {
  Global::tipSprite = nullptr;
  isLevelComplete = false;
  Use(LevelPageHooks::stopOneShotSound, [] {
    if (MusicManager::Instance) MusicManager::Instance->StopTipMusic();
  });
  GameObject* go = gameObject();
  if (GameObject* bg = go->Find("ContentBG")) {
    bg->SetAsFirstSibling();
    contentBGImg = bg->GetComponent<Image>();
    if (auto* drag = bg->GetComponent<DragMove>()) {
      drag->enabelDrag = false;
      drag->onPointerDown = Callback<>::Bind(this, &LevelBasePage::ShowTap);
    }
    if (GameObject* title = bg->Find("Level")) levelTitleText = title->GetComponent<Text>();
  }
  if (GameObject* q = go->Find("ContentName")) levelQuestionText = q->GetComponent<Text>();
  if (GameObject* p = go->Find("PreventClick")) preventClickGo = p;
  rectTransform = Component::rectTransform();
  EventCenter::AddListener(UtilsEventType::LanguageSwitch, this, &LevelBasePage::LanguageSwitch);
}

void LevelBasePage::Start() {
  Use(LevelPageHooks::refreshChristButton, [] {
    if (ContentController::Instance) ContentController::Instance->RefreshChristButton();
  });
  levelAnalytics.start_time = float(Time::realtimeSinceStartup);
  if (LevelPageHooks::levelStarted) LevelPageHooks::levelStarted(*this);
  if (levelQuestionText) levelQuestionText->transform()->SetAsLastSibling();
  if (preventClickGo) {
    preventClickGo->SetActive(false);
    preventClickGo->SetAsLastSibling();
  }
  RefreshBanner();
  if (levelIndex > 5)
    Use(LevelPageHooks::registerNotifications, [] {
      if (Notifications::Instance) Notifications::Instance->RegisterNoti();
    });
  if (Global::playCount == 1 && !Global::christmas) {
    if (LevelPageHooks::christmasInvitation) LevelPageHooks::christmasInvitation(*this);
    else ChristmasInvitation();
  }
}

void LevelBasePage::InitLevel(int level) {
  levelIndex = level;
  if (const QuestionModel* q = Record(level - 1)) {
    templateName_ = q->name;
    if (levelTitleText) levelTitleText->SetText(TextFormat::Format("main_lv", {std::to_string(q->id)}));
  }
  LanguageSwitch();
}

void LevelBasePage::LanguageSwitch() {
  const QuestionModel* q = Record(levelIndex - 1);
  if (q && levelQuestionText) levelQuestionText->SetText(q->question);
}

void LevelBasePage::Refresh() { isLevelComplete = false; }

AnalyticsUtil::Params LevelBasePage::levelParam() const { return {{"level", levelIndex}}; }

void LevelBasePage::Completion(Vec3 localPos) {
  if (isLevelComplete) return;
  isLevelComplete = true;
  OnCompletion();
  ShowSuccess(localPos);
  SetEnableClick(false);
  After([this] { FinishSequence(); }, delayComplete);
  Use(LevelPageHooks::showSdkInterstitial, [] { AdMediation::Get().ShowInterstitial(); });
}

void LevelBasePage::CompletionWithMousePosition() {
  if (isLevelComplete) return;
  isLevelComplete = true;
  OnCompletion();
  ShowSuccessWithMousePosition();
  SetEnableClick(false);
  After([this] { FinishSequence(); }, delayComplete);
}

void LevelBasePage::FinishSequence() {
  Use(LevelPageHooks::saveLevel, [](int level) { UserModel::SaveLevel(level); }, levelIndex + 1);
  Global::playCount += 1;
  levelAnalytics.end_time = float(Time::realtimeSinceStartup);
  std::string event = Global::GetAnalyticsPrefix() + "scn_lv_show_finish_" + std::to_string(levelIndex);
  if (LevelPageHooks::logLevelEvent) LevelPageHooks::logLevelEvent(*this, event);
  else AnalyticsUtil::Log(event, levelAnalytics.ToDict());
  After(
      [this] {
        Debug::LogWarning("showNative: Finish", showNativeADWhenFinish ? "True" : "False");
        Use(
            LevelPageHooks::showFinish,
            [](int level, bool showNative) {
              if (PopUpManager::Instance) PopUpManager::Instance->ShowFinish(level, showNative);
            },
            levelIndex, showNativeADWhenFinish);
      },
      animTime);
}

void LevelBasePage::ShowError(Vec3 localPos) {
  _errorCount += 1;
  Use(LevelPageHooks::showErrorMark, [](LevelBasePage& l, Vec3 p) { UtilsHud::ShowError(l.transform(), p); }, *this,
      localPos);
  Use(LevelPageHooks::playErrorSound, [] {
    if (MusicManager::Instance) MusicManager::Instance->PlayErrorMusic();
  });
  if (_errorCount > int(MaxErrorCount) && _errorCount % int(MaxErrorCount) == 0)
    Use(LevelPageHooks::showManagerInterstitial, [] { ADManager::ShowAD(GameAdID::Interstitial); });
  if (_errorCount == 6) EventCenter::Broadcast(UtilsEventType::OnQuestionMutiError);
}

bool LevelBasePage::PointerToLocal(Vec2 screen, Vec3& local) const {
  Camera* cam = Camera::main();
  Vec2 p;
  if (!cam || !rectTransform || !cam->ScreenPointToLocalPointInRectangle(rectTransform.get(), screen, p)) return false;
  local = Vec3{p, 0};
  return true;
}

void LevelBasePage::ShowErrorWithMousePosition(bool muti) {
  Vec3 local;
  if (muti) {
    for (const Touch& t : Input::touches())
      if (PointerToLocal(t.position, local)) ShowError(local);
    return;
  }
  if (Input::touchCount() > 1) return;
  if (PointerToLocal(Input::mousePosition(), local)) ShowError(local);
}

void LevelBasePage::ShowSuccess(Vec3 localPos) {
  Use(LevelPageHooks::showSuccessMark, [](LevelBasePage& l, Vec3 p) { UtilsHud::ShowSuccess(l.transform(), p); },
      *this, localPos);
  Use(LevelPageHooks::playSuccessSound, [] {
    if (MusicManager::Instance) MusicManager::Instance->PlaySuccessMusic();
  });
}

void LevelBasePage::ShowSuccessWithMousePosition() {
  Vec3 local;
  if (PointerToLocal(Input::mousePosition(), local)) ShowSuccess(local);
}

void LevelBasePage::ShowTap() {
  Vec3 local;
  if (PointerToLocal(Input::mousePosition(), local))
    Use(LevelPageHooks::showTapMark, [](LevelBasePage& l, Vec3 p) { UtilsHud::ShowTap(l.transform(), p); }, *this,
        local);
}

void LevelBasePage::SetEnableClick(bool enable) {
  if (preventClickGo) preventClickGo->SetActive(!enable);
}

void LevelBasePage::RefreshBanner() {
  bool hide = Global::christmas || hideBanners.count(templateName_) > 0;
  Use(
      LevelPageHooks::setBanner,
      [](bool show) {
        if (show) ADManager::ShowAD(GameAdID::Banner);
        else ADManager::CloseAD(GameAdID::Banner);
      },
      !hide);
}

void LevelBasePage::Destroy() {
  if (left_) return;
  left_ = true;
  levelAnalytics.end_time = float(Time::realtimeSinceStartup);
  if (LevelPageHooks::levelEnded) LevelPageHooks::levelEnded(*this);
  std::string event = Global::GetAnalyticsPrefix() + "scn_lv" + std::to_string(levelIndex);
  if (LevelPageHooks::logLevelEvent) LevelPageHooks::logLevelEvent(*this, event);
  else AnalyticsUtil::Log(event, levelAnalytics.ToDict());
  if (EventCenter::HasEntry(UtilsEventType::LanguageSwitch))
    EventCenter::RemoveListener(UtilsEventType::LanguageSwitch, this, &LevelBasePage::LanguageSwitch);
}

void LevelBasePage::OnDestroy() {
  // A level destroyed without the game screen's leave call must not stay on the event bus.
  if (!left_) {
    left_ = true;
    if (EventCenter::HasEntry(UtilsEventType::LanguageSwitch))
      EventCenter::RemoveListener(UtilsEventType::LanguageSwitch, this, &LevelBasePage::LanguageSwitch);
  }
  if (Instance.get() == this) Instance.reset();
}

// ---- analytics operations ----

void LevelBasePage::LogFlag(const char* name) {
  if (bool* f = levelAnalytics.Flag(name)) *f = true;
  AnalyticsUtil::Log(name, levelParam());
}

void LevelBasePage::Click_menu() { LogFlag("click_menu"); }
void LevelBasePage::Click_levels() { LogFlag("click_levels"); }
void LevelBasePage::Click_refresh() { LogFlag("click_refresh"); }
void LevelBasePage::Click_skip() { LogFlag("click_skip"); }
void LevelBasePage::Click_tips() { LogFlag("click_tips"); }
void LevelBasePage::Ad_use_tips() { LogFlag("ad_use_tips"); }
void LevelBasePage::Ad_use_skip() { LogFlag("ad_use_skip"); }
void LevelBasePage::Ad_tips_show() { LogFlag("ad_tips_show"); }
void LevelBasePage::Ad_tips_finish() { LogFlag("ad_tips_finish"); }
void LevelBasePage::Ad_tips_close() { LogFlag("ad_tips_close"); }
void LevelBasePage::Ad_tips_skip_show() { LogFlag("ad_tips_skip_show"); }
void LevelBasePage::Ad_tips_skip_close() { LogFlag("ad_tips_skip_close"); }
void LevelBasePage::Ad_tips_finish_show() { LogFlag("ad_tips_finish_show"); }
void LevelBasePage::Ad_tips_finish_close() { LogFlag("ad_tips_finish_close"); }
void LevelBasePage::Ad_tips_skip_finish() { LogFlag("ad_tips_skip_finish"); }
void LevelBasePage::Ad_tips_skip_skip() { LogFlag("ad_tips_skip_skip"); }
void LevelBasePage::Ad_tips_finish_finish() { LogFlag("ad_tips_finish_finish"); }
void LevelBasePage::Ad_tips_finish_skip() { LogFlag("ad_tips_finish_skip"); }
void LevelBasePage::Ad_tips_skip() { LogFlag("ad_tips_skip"); }

// ---- Christmas invitation ----

bool LevelBasePage::ChristInvitationDue(int year, int month, int day) {
  if (!InChristmasSeason(month, day)) return false;
  std::string today = std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
  // The first qualifying day is remembered once; the invitation then shows at most once a day.
  if (Prefs::GetString(kShowChristFirstTimeKey, "").empty()) Prefs::SetString(kShowChristFirstTimeKey, today);
  if (Prefs::GetString(kShowChristTimeKey, "") == today) return false;
  Prefs::SetString(kShowChristTimeKey, today);
  return true;
}

void LevelBasePage::ChristmasInvitation() {
  // Only a level the game screen shows invites (a level opened on its own, as in a level test, does not).
  if (!ContentController::Instance || ContentController::Instance->currentLevelPage.get() != this) return;
  std::array<int, 3> d;
  if (today) {
    d = today();
  } else {
    CivilTime now = DateTime::Now().Fields();
    d = {now.year, now.month, now.day};
  }
  if (ChristInvitationDue(d[0], d[1], d[2]) && PopUpManager::Instance) PopUpManager::Instance->ShowChrist();
}
