#include "game/play/LevelSelectLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/FieldAccess.h"
#include "game/ads/ADManager.h"
#include "platform/ads/AdMediation.h"
#include "game/app/ControllerManager.h"
#include "game/app/Utils.h"
#include "game/play/LevelBasePage.h"

namespace {

zn::Component* FindByType(const std::string& className) {
  const zn::TypeInfo* type = zn::TypeRegistry::Get().Find(className);
  if (!type) return nullptr;
  zn::Component* found = nullptr;
  std::function<void(zn::GameObject*)> visit = [&](zn::GameObject* g) {
    if (found) return;
    if (zn::Component* c = g->GetComponent(*type)) {
      found = c;
      return;
    }
    for (int i = 0; i < g->transform()->childCount(); ++i) visit(g->transform()->GetChild(i)->gameObject());
  };
  zn::World::Get().ForEachRoot(visit);
  return found;
}

bool Call(zn::Component* c, const char* method, const zn::MethodArg& arg = {}) {
  if (!c) return false;
  const zn::MethodInfo* m = c->Type().FindMethod(method);
  if (!m) {
    zn::Debug::LogError("LevelSelectLinks: ", c->Type().name, " has no method ", method);
    return false;
  }
  m->call(c, arg);
  return true;
}

}  // namespace

bool LevelSelectLinks::PlayLevel(int levelIndex) {
  if (!ControllerManager::Instance) return false;
  BaseCanvas* game = ControllerManager::Instance->GetController(ControllerManager::gameScreenClass);
  if (!game) return false;
  zn::FieldRef f{zn::FieldKind::Int, nullptr};
  if (!zn::FindField(game, "levelIndex", f) || !zn::SetFieldFromString(f, std::to_string(levelIndex))) return false;
  return Call(game, "ShowLevel");
}

bool LevelSelectLinks::ShowAllFinish() { return Call(FindByType("PopUpManager"), "ShowAllFinish"); }

bool LevelSelectLinks::ShowScore(bool feedback) { return Call(FindByType("PopUpManager"), "ShowScore", feedback); }

bool LevelSelectLinks::ShowLimitedTime(int seconds) {
  zn::GameObject* popup = Utils::GetObjectSingle("PopUp/LimitedTimePopUp");
  if (!popup) return false;
  if (zn::Component* manager = FindByType("PopUpManager")) popup->SetParent(manager->gameObject(), false);
  popup->SetActive(true);
  const zn::TypeInfo* type = zn::TypeRegistry::Get().Find("LimitedTimePopUp");
  return type && Call(popup->GetComponent(*type), "SetLimitedTime", seconds);
}

void LevelSelectLinks::RefreshBanner() {
  if (LevelBasePage* page = LevelBasePage::Instance.get()) page->RefreshBanner();
}

void LevelSelectLinks::CloseBanner() {
  ADManager::CloseAD(GameAdID::Banner);
  // The banner on screen is the mediation SDK's own (the game screen shows it directly), so the
  // manager's route alone would leave it over the screen.
  zn::AdMediation::Get().HideBanner();
}
