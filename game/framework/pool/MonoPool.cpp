/*
 * Registers the scene pool types and supplies the non-template code: the plain item's way back to
 * its pool, and the manager that parents the pool roots and relays scene-unloaded callbacks.
 */
#include "game/framework/pool/MonoPool.h"

ZN_REGISTER(MonoPoolManager)

const zn::TypeInfo& MonoRecycleItem<void>::StaticType() {
  return zn::MakeTypeInfo<MonoRecycleItem<void>>("MonoRecycleItem", &zn::Component::StaticType());
}
static const zn::TypeRegistration zn_registration_MonoRecycleItem(MonoRecycleItem<void>::StaticType());

void MonoRecycleItem<void>::ReturnToPool() {
  MonoPool<MonoRecycleItem<void>>::instance()->Push(zn::Ref<MonoRecycleItem<void>>(this));
}

void MonoPoolManager::OnSingletonInit() {
  MonoSingleton<MonoPoolManager>::OnSingletonInit();  // survives scene loads
  // Pool roots hang under this object, so its inactive state also covers the items parked below
  // them.
  gameObject()->SetActive(false);
}

void MonoPoolManager::Register(const zn::Callback<const std::string&>& action) {
  zn::World::Get().sceneUnloaded.Add(action);
}

void MonoPoolManager::UnRegister(const zn::Callback<const std::string&>& action) {
  zn::World::Get().sceneUnloaded.Remove(action);
}
