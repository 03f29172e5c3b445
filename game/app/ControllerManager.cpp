/*
 * Creates screens on demand from templates and keeps them by key, so a later request for the same
 * class returns the same object. The lookup by name and the typed one in the header meet in the
 * two-argument GetController, which leaves a new screen inactive; Init and ShowQiaoDao then
 * activate the ones they need.
 */
#include "game/app/ControllerManager.h"

#include "engine/core/Log.h"
#include "game/app/Utils.h"

ZN_REGISTER(ControllerManager)

void ControllerManager::Methods(zn::MethodRegistrar<ControllerManager>& r) {
  r.Add("Init", &ControllerManager::Init).Add("ShowQiaoDao", &ControllerManager::ShowQiaoDao);
}

void ControllerManager::Awake() { Instance = this; }

void ControllerManager::OnDestroy() {
  // Clears the pointer only if it is still ours, so a manager that took over in the meantime stays
  // registered.
  if (Instance == this) Instance = nullptr;
}

BaseCanvas* ControllerManager::GetController(const std::string& className) {
  const zn::TypeInfo* type = zn::TypeRegistry::Get().Find(className);
  if (!type || !type->IsA(BaseCanvas::StaticType())) {
    zn::Debug::LogError("ControllerManager: \"", className, "\" is not a screen class");
    return nullptr;
  }
  return GetController(className, *type);
}

BaseCanvas* ControllerManager::GetController(const std::string& key, const zn::TypeInfo& type) {
  // An entry whose reference has become null counts as absent; the screen is built again and the
  // entry overwritten.
  if (auto it = _controllers.find(key); it != _controllers.end() && it->second) return it->second.get();
  zn::GameObject* go = Utils::GetObjectSingle(kPathPrefix + key);
  if (!go) return nullptr;
  auto* screen = dynamic_cast<BaseCanvas*>(go->GetComponent(type));
  if (!screen) {
    zn::Debug::LogError("ControllerManager: the template \"", kPathPrefix, key, "\" has no ", type.name);
    return nullptr;
  }
  go->SetName(key);  // paths to a screen start with its class name
  go->SetParent(gameObject(), false);
  _controllers[key] = screen;
  go->SetActive(false);
  return screen;
}

void ControllerManager::Init() {
  if (BaseCanvas* game = GetController(gameScreenClass)) game->gameObject()->SetActive(true);
  // The first test matters because calling an empty std::function throws.
  if (todayQiaoDao && todayQiaoDao()) After([this] { ShowQiaoDao(); }, kCheckInDelay);
}

void ControllerManager::ShowQiaoDao() {
  BaseCanvas* screen = GetController(checkInScreenClass);
  if (!screen) return;
  // Looked up by name because the class is not known here. It runs before activation, so the
  // screen is prepared when OnEnable comes; a screen without it is simply activated.
  if (const zn::MethodInfo* init = screen->Type().FindMethod("Init")) init->call(screen, {});
  screen->gameObject()->SetActive(true);
}
