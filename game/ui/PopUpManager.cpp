/*
 * Creates popups from templates, keeps them by name and reopens the kept objects. The Show methods
 * go through GetObj, which fetches or makes the popup and activates it, and then pass arguments to
 * its component where it takes them. BasePopUp tracks the closing state and trades the banner for
 * the native advert while a popup is visible. The manager publishes itself through Instance, which
 * Awake sets and OnDestroy clears.
 */
#include "game/ui/PopUpManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeAd.h"
#include "game/framework/log/UtilsLog.h"
#include "game/play/ContentController.h"
#include "game/play/LevelBasePage.h"
#include "game/ui/Popups.h"
#include "game/ui/UtilsHud.h"
#include "game/interaction/SceneObjectPool.h"
#include "game/engagement/Notifications.h"
#include "game/ads/AdBridge.h"

using namespace zn;

ZN_REGISTER(BasePopUp)
ZN_REGISTER(PopUpManager)

// ---- BasePopUp ----

void BasePopUp::Fields(FieldVisitor& v) {
  BaseCanvas::Fields(v);
  v("showNative", showNative);
}

bool BasePopUp::showNativeAD() const { return showNative && NativeAd::NativeAdsIsAdValid(); }

void BasePopUp::OnEnable() {
  // Popups are reused, so the flag left by the last closing must be cleared, or isOpen would stay
  // false and Hide would return at once.
  closing_ = false;
  BaseCanvas::OnEnable();
}

void BasePopUp::viewWillAppear() {
  BaseCanvas::viewWillAppear();
  Debug::LogWarning("showNative:", showNative ? "True" : "False");
  if (showNativeAD()) {
    // The banner is closed before the native advert takes its place; viewWillDisappear reverses
    // this by hiding the advert and then refreshing the level's banner.
    ADManager::CloseAD(GameAdID::Banner);
    NativeAd::showNativeAds();
  }
}

void BasePopUp::viewWillDisappear() {
  BaseCanvas::viewWillDisappear();
  NativeAd::hideNativeAds();
  if (ContentController::Instance && ContentController::Instance->currentLevelPage)
    ContentController::Instance->currentLevelPage->RefreshBanner();
}

void BasePopUp::Hide() {
  // A second close while the first one runs would replay the exit and its notifications.
  if (closing_ || !gameObject()->activeInHierarchy()) return;
  // Set before the exit starts, so isOpen is already false during it. Overrides must therefore
  // test isOpen before they call this method, not after.
  closing_ = true;
  BaseCanvas::Hide();
}

bool BasePopUp::isOpen() const { return gameObject()->activeInHierarchy() && !closing_; }

// ---- PopUpManager ----

void PopUpManager::Fields(FieldVisitor& v) { v("HudWaiting", HudWaiting); }

void PopUpManager::Methods(MethodRegistrar<PopUpManager>& r) {
  r.Add("ShowAllFinish", &PopUpManager::ShowAllFinish)
      .Add("ShowSkip", &PopUpManager::ShowSkip)
      .Add("ShowGetTip", &PopUpManager::ShowGetTip)
      .Add("ShowTip", &PopUpManager::ShowTip)
      .Add("ShowChrist", &PopUpManager::ShowChrist);
}

void PopUpManager::Awake() {
  Instance = this;
  InstallPlayServices();
  // The play layer's scene helpers live beside the popups: the mark pool, the toast and waiting
  // indicator, the reminders and the advert queue.
  if (!SceneObjectPool::Instance)
    if (auto t = Resources::LoadTemplate(kPoolTemplate)) Instantiate(t);
  if (!HudMsg::Instance)
    if (auto t = Resources::LoadTemplate(kHudTemplate)) HudWaiting = Instantiate(t, gameObject());
  if (!Notifications::Instance) gameObject()->AddComponent<Notifications>();
  Loom::instance();
}

void PopUpManager::OnDestroy() {
  // An older manager destroyed after a newer one has taken over must not clear the newer one's
  // Instance.
  if (Instance.get() == this) Instance.reset();
}

GameObject* PopUpManager::GetPopUp(const std::string& name) {
  // An entry whose reference is empty counts as missing, so the popup is made again and the entry
  // replaced.
  if (auto it = _popupdict.find(name); it != _popupdict.end() && it->second) return it->second.get();
  auto templ = Resources::LoadTemplate(kPathPrefix + name);
  if (!templ) {
    Debug::LogError("PopUpManager: no popup template \"", kPathPrefix, name, "\"");
    return nullptr;
  }
  GameObject* go = Instantiate(templ, gameObject());
  _popupdict[name] = go;
  return go;
}

GameObject* PopUpManager::GetObj(const std::string& name) {
  GameObject* go = GetPopUp(name);
  if (!go) return nullptr;
  go->SetParent(gameObject(), false);
  go->SetActive(true);
  return go;
}

void PopUpManager::ShowFinish(int level, bool showAD) {
  if (auto* p = Open<FinishPopUp>("FinishPopUp")) p->SetLevel(level, showAD);
}
void PopUpManager::ShowAllFinish() { GetObj("FinishAllLevelPopUp"); }
void PopUpManager::ShowSkip() { GetObj("SkipTipsPopUp"); }
void PopUpManager::ShowGetTip() { GetObj("GetTipsPopUp"); }
void PopUpManager::ShowTip(int level) {
  if (auto* p = Open<TipsPopUp>("TipsPopUp")) p->SetLevel(level);
}
void PopUpManager::ShowScore(bool feedback, std::function<void()> closeAction) {
  GameObject* go = GetObj("ScorePopUp");
  if (!go) return;
  // IScorePopUp is not a component type, so the list is searched with dynamic_cast and the first
  // match is used. The close action is set before either form is shown.
  std::vector<IScorePopUp*> found;
  for (auto& c : go->components())
    if (auto* s = dynamic_cast<IScorePopUp*>(c.get())) found.push_back(s);
  if (found.empty()) return;
  found.front()->SetCloseAction(std::move(closeAction));
  if (feedback) found.front()->ShowFeedback();
  else found.front()->ShowScoreForm();
}
void PopUpManager::ShowChrist() { GetObj("ChristPopUp"); }

// Looks up without creating, unlike GetPopUp, so asking whether a popup is open does not bring one
// into being.
BasePopUp* PopUpManager::Find(const std::string& name) const {
  auto it = _popupdict.find(name);
  if (it == _popupdict.end() || !it->second) return nullptr;
  return it->second->GetComponent<BasePopUp>();
}

bool PopUpManager::IsOpen(const std::string& name) const {
  BasePopUp* p = Find(name);
  return p && p->isOpen();
}
