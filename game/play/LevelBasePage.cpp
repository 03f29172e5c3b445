/*
 * Runs the common life of a level, from finding its parts to reporting that it was won or left.
 * Awake looks up the child objects, InitLevel fills in the record's texts, and Start opens the
 * level for play and sets the banner. A right answer goes through one of the Completion methods
 * into FinishSequence, a wrong one through ShowError. Everything outside the level is reached
 * through LevelServices or the event bus.
 */
#include "game/play/LevelBasePage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/data/QuestionModel.h"
#include "game/data/TextFormat.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/LevelAnalytics.h"
#include "game/play/LevelServices.h"

using namespace zn;

ZN_REGISTER(LevelBasePage)

namespace {
LevelServices& Services() { return LevelServices::Get(); }
}  // namespace

LevelBasePage::LevelBasePage() = default;
LevelBasePage::~LevelBasePage() = default;

// Built on first use and then shared, so the flags and times set by different callers land in one
// model.
LevelAnalytics& LevelBasePage::analytics() {
  if (!analytics_) analytics_ = std::make_unique<LevelAnalytics>(*this);
  return *analytics_;
}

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

// A child that is missing leaves its field unset, so later methods test these fields before using
// them.
void LevelBasePage::Awake() {
  // This value is global and would otherwise carry over from the previous level.
  Global::tipSprite = nullptr;
  isLevelComplete = false;
  Services().StopOneShotSound();
  GameObject* go = gameObject();
  if (GameObject* bg = go->Find("ContentBG")) {
    bg->SetAsFirstSibling();
    contentBGImg = bg->GetComponent<Image>();
    if (auto* drag = bg->GetComponent<DragMove>()) {
      // The background must stay put; its drag component serves only to report presses, which show
      // the tap mark.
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
  Services().RefreshChristButton();
  analytics().model.start_time = Time::realtimeSinceStartup;
  Services().LevelStarted(*this);
  if (levelQuestionText) levelQuestionText->transform()->SetAsLastSibling();
  // Moved last after the question text, so when SetEnableClick(false) activates it, it lies above
  // that text too. It starts inactive so that the level accepts input.
  if (preventClickGo) {
    preventClickGo->SetActive(false);
    preventClickGo->SetAsLastSibling();
  }
  RefreshBanner();
  // Level 6 is the first to register notifications.
  if (levelIndex > 5) Services().RegisterNotifications();
  if (Global::playCount == 1 && !Global::christmas) Services().ChristmasInvitation(*this);
}

// Levels count from 1 and records from 0, so level 7 reads record 6. The title shows the record's
// own id, not the level number. Run it after Awake, which finds the title text, and before Start,
// whose banner choice depends on templateName_.
void LevelBasePage::InitLevel(int level) {
  levelIndex = level;
  if (const QuestionModel* q = Services().Record(level - 1)) {
    templateName_ = q->name;
    if (levelTitleText) levelTitleText->SetText(TextFormat::Format("main_lv", {std::to_string(q->id)}));
  }
  LanguageSwitch();
}

// Runs from InitLevel and again on each language event, taking the question from the record anew.
void LevelBasePage::LanguageSwitch() {
  const QuestionModel* q = Services().Record(levelIndex - 1);
  if (q && levelQuestionText) levelQuestionText->SetText(q->question);
}

void LevelBasePage::Refresh() { isLevelComplete = false; }

// The flag is set before anything else, so a second call, even one made from OnCompletion, returns
// at once. Clicks are blocked while the delayed finish is pending.
void LevelBasePage::Completion(Vec3 localPos) {
  if (isLevelComplete) return;
  isLevelComplete = true;
  OnCompletion();
  ShowSuccess(localPos);
  SetEnableClick(false);
  After([this] { FinishSequence(); }, delayComplete);
  Services().ShowWinInterstitial();
}

// If the pointer cannot be mapped into the level, the mark and sound are left out but the level
// still completes. This path requests no win interstitial.
void LevelBasePage::CompletionWithMousePosition() {
  if (isLevelComplete) return;
  isLevelComplete = true;
  OnCompletion();
  ShowSuccessWithMousePosition();
  SetEnableClick(false);
  After([this] { FinishSequence(); }, delayComplete);
}

// Progress is saved before the finish popup's own delay: winning level 5 stores 6 first, and the
// popup follows animTime later.
void LevelBasePage::FinishSequence() {
  Services().SaveLevel(levelIndex + 1);
  Global::playCount += 1;
  analytics().model.end_time = Time::realtimeSinceStartup;
  Services().LogLevelEvent(*this, Global::GetAnalyticsPrefix() + "scn_lv_show_finish_" + std::to_string(levelIndex));
  After(
      [this] {
        Debug::LogWarning("showNative: Finish", showNativeADWhenFinish ? "True" : "False");
        Services().ShowFinish(levelIndex, showNativeADWhenFinish);
      },
      animTime);
}

void LevelBasePage::ShowError(Vec3 localPos) {
  _errorCount += 1;
  Services().ShowErrorMark(*this, localPos);
  Services().PlayErrorSound();
  // The first advert comes at twice the limit, not at the limit itself: with a limit of 3, errors
  // 6, 9 and 12 would each show one. The limit must not truncate to 0, since it is a divisor.
  if (_errorCount > int(MaxErrorCount) && _errorCount % int(MaxErrorCount) == 0) Services().ShowErrorInterstitial();
  // Equality rather than a threshold, so later errors do not broadcast again.
  if (_errorCount == 6) EventCenter::Broadcast(UtilsEventType::OnQuestionMutiError);
}

// On false, local is left unwritten, so callers use it only after success.
bool LevelBasePage::PointerToLocal(Vec2 screen, Vec3& local) const {
  Camera* cam = Camera::main();
  Vec2 p;
  if (!cam || !rectTransform || !cam->ScreenPointToLocalPointInRectangle(rectTransform.get(), screen, p)) return false;
  local = Vec3{p, 0};
  return true;
}

// With muti set, every touch counts as its own error, so two fingers add two. Otherwise a
// multi-finger press is ignored, and a mouse click with no touches passes.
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
  Services().ShowSuccessMark(*this, localPos);
  Services().PlaySuccessSound();
}

void LevelBasePage::ShowSuccessWithMousePosition() {
  Vec3 local;
  if (PointerToLocal(Input::mousePosition(), local)) ShowSuccess(local);
}

void LevelBasePage::ShowTap() {
  Vec3 local;
  if (PointerToLocal(Input::mousePosition(), local)) Services().ShowTapMark(*this, local);
}

// Clicks are blocked by showing the cover object, hence the inverted value.
void LevelBasePage::SetEnableClick(bool enable) {
  if (preventClickGo) preventClickGo->SetActive(!enable);
}

void LevelBasePage::RefreshBanner() {
  bool hide = Global::christmas || hideBanners.count(templateName_) > 0;
  Services().SetBanner(!hide);
}

// Leaving logs the level's closing event and drops the language listener. The left_ flag makes
// this happen once and tells OnDestroy that the listener is already gone.
void LevelBasePage::Destroy() {
  if (left_) return;
  left_ = true;
  analytics().model.end_time = Time::realtimeSinceStartup;
  Services().LevelEnded(*this);
  Services().LogLevelEvent(*this, Global::GetAnalyticsPrefix() + "scn_lv" + std::to_string(levelIndex));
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
  // Cleared only while it still points here, so a newer level that has taken Instance keeps it.
  if (Instance.get() == this) Instance.reset();
}
