// Private to engine/tween: finds a component by its registered type name, so the tween code needs
// no link-time knowledge of the render classes it animates.
#pragma once

#include "engine/core/GameObject.h"

namespace zn::detail {

inline Component* FindComponentOfType(GameObject* g, const char* typeName) {
  const TypeInfo* info = g ? TypeRegistry::Get().Find(typeName) : nullptr;
  if (!info) return nullptr;
  for (auto& c : g->components())
    if (!c->destroyPending() && c->Type().IsA(*info)) return c.get();
  return nullptr;
}

}  // namespace zn::detail
