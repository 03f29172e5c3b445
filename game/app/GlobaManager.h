// Holds the advertising network's manager template and makes its one instance on request.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace zn {
class Template;
}

class GlobaManager : public zn::Component {
  ZN_COMPONENT(GlobaManager, zn::Component)
 public:
  static inline GlobaManager* Instance = nullptr;
  static constexpr const char* kNetworkManagerName = "AdNetworkManager";

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnDestroy() override;

  // Instantiates the template once, names it after the network's manager and activates it.
  zn::GameObject* InitNetworkManager();
  static void Methods(zn::MethodRegistrar<GlobaManager>& r);

  std::shared_ptr<zn::Template> networkManagerPrefab;
  zn::Ref<zn::GameObject> networkManager;

 private:
  void InitNetworkManagerCall() { InitNetworkManager(); }
};
