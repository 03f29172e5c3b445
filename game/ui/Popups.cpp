/*
 * Runs the concrete popups: hints, rewarded-video offers, level completion and the Christmas
 * invitation. Buttons are wired in Awake or Start, and the video and next-level handlers test
 * isOpen first, because a popup on its way out may still receive a tap. Video offers hide the
 * popup and then show the video with the shared GiveTip callback, which announces the tip through
 * EventCenter. Level events are logged through the current level page, if there is one.
 */
#include "game/ui/Popups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ads/NativeAd.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/TextFormat.h"
#include "game/data/UserModel.h"
#include "game/play/LevelAnalytics.h"
#include "game/play/LevelBasePage.h"
#include "game/services/analytics/AnalyticsUtil.h"
#include "platform/ads/AdMediation.h"

using namespace zn;

ZN_REGISTER(TipsPopUp)
ZN_REGISTER(GetTipsPopUp)
ZN_REGISTER(SkipTipsPopUp)
ZN_REGISTER(FinishPopUp)
ZN_REGISTER(FinishAllLevelPopUp)
ZN_REGISTER(ChristPopUp)

namespace {
LevelBasePage* Level() { return LevelBasePage::Instance.get(); }

// Takes a zero-based index, so callers pass level - 1; level 0 becomes -1 and gives null. Standard
// exceptions from GetQuestionModel become null as well, which leaves callers one case to handle.
const QuestionModel* Record(int index) {
  const ConfigModel* config = ConfigManager::Current();
  if (!config || index < 0) return nullptr;
  try {
    return &config->GetQuestionModel(index);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// A free function rather than a member, so the video's callback does not depend on the popup that
// started it. The 1 is the change in the tip count, not the new count.
void GiveTip(bool, const std::string&) { EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 1); }
}  // namespace

// ---- TipsPopUp ----

void TipsPopUp::Fields(FieldVisitor& v) {
  BasePopUp::Fields(v);
  v("tipImage", tipImage);
  v("tipText", tipText);
  v("okButton", okButton);
  v("sizeFitter", sizeFitter);
}

void TipsPopUp::Methods(MethodRegistrar<TipsPopUp>& r) { r.Add("SetLevel", &TipsPopUp::SetLevel); }

void TipsPopUp::Awake() {
  BasePopUp::Awake();
  if (okButton) okButton->onClick.AddListener(Callback<>([this] { Hide(); }));
}

void TipsPopUp::SetLevel(int level) {
  // The picture comes from Global::tipSprite, not from the level number, so that must be set
  // before this call.
  bool picture = Global::tipSprite != nullptr;
  if (tipImage) {
    tipImage->SetSprite(Global::tipSprite);
    tipImage->gameObject()->SetActive(picture);
    if (picture) tipImage->SetNativeSize();
  }
  // A picture and the native advert exclude each other, and the flag is set on every call because
  // the popup is reused.
  showNative = !picture;
  if (tipText) {
    const QuestionModel* q = Record(level - 1);
    tipText->SetText(q ? q->tip : std::string());
  }
  StartRoutine(RefreshLayout(), "RefreshLayout");
}

Routine TipsPopUp::RefreshLayout() {
  co_await NextFrame();
  // The text's and the picture's heights go to their layout elements, then the panel refits.
  if (tipText)
    if (auto* e = tipText->GetComponent<LayoutElement>()) e->preferredHeightValue = tipText->preferredHeight();
  // Skipped without a picture, whose size would be left over from an earlier hint.
  if (tipImage && tipImage->gameObject()->activeSelf())
    if (auto* e = tipImage->GetComponent<LayoutElement>()) e->preferredHeightValue = tipImage->rectTransform()->sizeDelta.y;
  if (sizeFitter) {
    sizeFitter->SetDirty();
    LayoutRebuilder::ForceRebuild(sizeFitter->rectTransform());
  }
  co_await NextFrame();
}

void TipsPopUp::Hide() {
  // BasePopUp::Hide does not report whether it closed anything, so the test here keeps a second
  // call from broadcasting OnTipsDialogClose again.
  if (!isOpen()) return;
  BasePopUp::Hide();
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
}

// ---- GetTipsPopUp ----

void GetTipsPopUp::Fields(FieldVisitor& v) {
  BasePopUp::Fields(v);
  v("storeBtn", storeBtn);
}

void GetTipsPopUp::Methods(MethodRegistrar<GetTipsPopUp>& r) { r.Add("Receive", &GetTipsPopUp::Receive); }

// Looks at the advert alone, without showNative, and uses this class's kNativeMarginY, which hides
// the base constant: 160 with an advert ready, not 220, and 0 without one.
float GetTipsPopUp::marginY() const { return NativeAd::NativeAdsIsAdValid() ? kNativeMarginY : 0; }

void GetTipsPopUp::Awake() {
  BasePopUp::Awake();
  if (GameObject* r = gameObject()->Find("Content/Receive/Receive")) _receive = r->GetComponent<Button>();
  if (_receive) _receive->onClick.AddListener(Callback<>::Bind(this, &GetTipsPopUp::Receive));
  if (storeBtn) storeBtn->onClick.AddListener(Callback<>([this] { Hide(); }));
}

void GetTipsPopUp::OnEnable() {
  BasePopUp::OnEnable();
  Utils::ADRewardSuceessRate();
}

void GetTipsPopUp::Receive() {
  if (!isOpen()) return;
  if (LevelBasePage* l = Level()) l->analytics().Ad_tips_finish();
  // Closing comes before the video, so a second tap fails the isOpen test and does not start
  // another.
  Hide();
  AdMediation::Get().ShowRewardedVideo(&GiveTip);
  if (LevelBasePage* l = Level()) l->analytics().Ad_tips_show();
}

void GetTipsPopUp::CompleteMethod(bool completed, const std::string& advertiser) { GiveTip(completed, advertiser); }

void GetTipsPopUp::Hide() {
  if (!isOpen()) return;
  BasePopUp::Hide();
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
}

void GetTipsPopUp::ClickBack() {
  if (!isOpen()) return;
  BasePopUp::ClickBack();
  if (LevelBasePage* l = Level()) l->analytics().Ad_tips_close();
}

// ---- SkipTipsPopUp ----

void SkipTipsPopUp::Fields(FieldVisitor& v) {
  BasePopUp::Fields(v);
  v("storeBtn", storeBtn);
}

void SkipTipsPopUp::Methods(MethodRegistrar<SkipTipsPopUp>& r) { r.Add("Receive", &SkipTipsPopUp::Receive); }

void SkipTipsPopUp::Awake() {
  BasePopUp::Awake();
  if (GameObject* r = gameObject()->Find("Content/Content/Receive/Receive")) _receive = r->GetComponent<Button>();
  if (_receive) _receive->onClick.AddListener(Callback<>::Bind(this, &SkipTipsPopUp::Receive));
  if (storeBtn) storeBtn->onClick.AddListener(Callback<>([this] { Hide(); }));
}

void SkipTipsPopUp::OnEnable() {
  BasePopUp::OnEnable();
  Utils::ADRewardSuceessRate();
  // The line shows the player's tip count, so it is rebuilt at each opening and not just when the
  // language changes.
  LanguageSwitch();
}

// The localized pattern takes the cost first and the tips held second. Both go through fmt_hints
// on their own, so that 2 and 1 can be worded differently.
std::string SkipTipsPopUp::CostLine(int tipsHeld) {
  return TextFormat::Format("dlg_skip_cost", {TextFormat::Count("fmt_hints", kSkipCost), TextFormat::Count("fmt_hints", tipsHeld)}) +
         "\n" + Localization::GetText("dlg_watch_video");
}

void SkipTipsPopUp::LanguageSwitch() {
  BasePopUp::LanguageSwitch();
  if (GameObject* g = gameObject()->Find("Content/Content/Line"))
    if (auto* t = g->GetComponent<Text>()) t->SetText(CostLine(UserModel::Get()->keyCount));
}

void SkipTipsPopUp::Receive() {
  if (!isOpen()) return;
  Hide();
  AdMediation::Get().ShowRewardedVideo(&GiveTip);
  if (LevelBasePage* l = Level()) l->analytics().Ad_tips_skip_show();
}

void SkipTipsPopUp::CompleteMethod(bool completed, const std::string& advertiser) { GiveTip(completed, advertiser); }

void SkipTipsPopUp::ClickBack() {
  if (!isOpen()) return;
  BasePopUp::ClickBack();
  if (LevelBasePage* l = Level()) l->analytics().Ad_tips_skip_close();
}

// ---- FinishPopUp ----

void FinishPopUp::Fields(FieldVisitor& v) {
  BasePopUp::Fields(v);
  v("receiveBtn", receiveBtn);
  v("receiveObject", receiveObject);
  v("nextBtn", nextBtn);
  v("particle", particle);
  v("nextBtnImage", nextBtnImage);
  v("finishText", finishText);
}

void FinishPopUp::Methods(MethodRegistrar<FinishPopUp>& r) {
  r.Add("Next", &FinishPopUp::Next).Add("Reward", &FinishPopUp::Reward);
}

void FinishPopUp::Awake() {
  BasePopUp::Awake();
  if (nextBtn) nextBtn->onClick.AddListener(Callback<>::Bind(this, &FinishPopUp::Next));
  if (receiveBtn) receiveBtn->onClick.AddListener(Callback<>::Bind(this, &FinishPopUp::Reward));
}

void FinishPopUp::OnEnable() {
  BasePopUp::OnEnable();
  Utils::ADRewardSuceessRate();
  if (particle) particle->gameObject()->SetActive(true);
}

void FinishPopUp::SetLevel(int value, bool showNativeAD) {
  showNative = showNativeAD;
  Debug::LogWarning("showNative:set ", showNativeAD ? "True" : "False");
  SetLevel(value);
}

void FinishPopUp::SetLevel(int value) {
  _level = value;
  AnalyticsUtil::Log("ad_all_topic");
  // An empty title is tested for first, because searching for an empty string succeeds at position
  // 0 and would hide it. With the title "Well done", the line "Well done, you found it" hides the
  // title and "That was the key" keeps it.
  if (finishText) {
    const QuestionModel* q = Record(value - 1);
    finishText->SetText(q ? q->completeTip : std::string());
    // The heading is not said twice: a level's own line that already says it stands alone.
    if (GameObject* title = gameObject()->Find("Content/Panel/Title"))
      if (auto* t = title->GetComponent<Text>())
        title->SetActive(t->text().empty() || finishText->text().find(t->text()) == std::string::npos);
  }
  // Positions are swapped relative to the last call, not to a fixed layout: with the reward at x
  // -150 and next at 150, one call gives 150 and -150, and another puts them back. This relies on
  // the popup object being kept.
  if (receiveObject && nextBtn) {
    Transform* a = receiveObject->transform();
    Transform* b = nextBtn->transform();
    Vec3 pa = a->localPosition();
    a->SetLocalPosition(b->localPosition());
    b->SetLocalPosition(pa);
  }
}

void FinishPopUp::Hide() {
  if (!isOpen()) return;
  if (particle) particle->gameObject()->SetActive(false);
  BasePopUp::Hide();
}

void FinishPopUp::Next() {
  if (!isOpen()) return;
  Hide();
  // Logged before the broadcast, so it is recorded ahead of whatever moving to the next level sets
  // off.
  if (LevelBasePage* l = Level()) l->analytics().Ad_tips_finish_close();
  EventCenter::Broadcast(UtilsEventType::NextLevel);
}

void FinishPopUp::Reward() {
  if (!isOpen()) return;
  // From here isOpen is false, so neither this handler nor Next can announce NextLevel a second
  // time for the same showing.
  Hide();
  EventCenter::Broadcast(UtilsEventType::NextLevel);
  AdMediation::Get().ShowRewardedVideo(&GiveTip);
  if (LevelBasePage* l = Level()) l->analytics().Ad_tips_finish_show();
}

void FinishPopUp::CompleteMethod(bool completed, const std::string& advertiser) { GiveTip(completed, advertiser); }

// ---- FinishAllLevelPopUp ----

void FinishAllLevelPopUp::Fields(FieldVisitor& v) {
  BasePopUp::Fields(v);
  v("btn", btn);
}

void FinishAllLevelPopUp::Start() {
  BasePopUp::Start();
  if (btn) btn->onClick.AddListener(Callback<>([this] { Hide(); }));
}

// ---- ChristPopUp ----

void ChristPopUp::Fields(FieldVisitor& v) {
  BasePopUp::Fields(v);
  v("btn", btn);
}

void ChristPopUp::Start() {
  BasePopUp::Start();
  if (btn) btn->onClick.AddListener(Callback<>::Bind(this, &ChristPopUp::OpenChristmasSelect));
}

void ChristPopUp::OpenChristmasSelect() {
  ShowChristmasSelect();
  Hide();
}

bool ChristPopUp::ShowChristmasSelect() {
  // The class name is looked up in the type registry first, so the controller manager is not asked
  // for a screen whose class is not registered.
  if (!ControllerManager::Instance || !TypeRegistry::Get().Find(kChristmasSelectClass)) {
    Debug::LogWarning("the Christmas level select is not part of this build");
    return false;
  }
  BaseCanvas* screen = ControllerManager::Instance->GetController(kChristmasSelectClass);
  if (!screen) return false;
  screen->gameObject()->SetActive(true);
  return true;
}
