/*
 * Makes the network manager object from its template on the first request and returns the same
 * object, switched on, for later ones.
 */
#include "game/app/GlobaManager.h"

#include "engine/resources/Resources.h"

ZN_REGISTER(GlobaManager)

void GlobaManager::Fields(zn::FieldVisitor& v) { v("networkManagerPrefab", networkManagerPrefab); }

void GlobaManager::Methods(zn::MethodRegistrar<GlobaManager>& r) {
  r.Add("InitNetworkManager", &GlobaManager::InitNetworkManagerCall);
}

void GlobaManager::Awake() { Instance = this; }

void GlobaManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

zn::GameObject* GlobaManager::InitNetworkManager() {
  // With neither a live instance nor a template, nothing is made and the result is null.
  if (!networkManager && networkManagerPrefab) {
    zn::GameObject* go = zn::Instantiate(networkManagerPrefab);
    go->SetName(kNetworkManagerName);
    networkManager = go;
  }
  if (networkManager) networkManager->SetActive(true);
  return networkManager.get();
}
