/*
 * Implements the by-name side of reflection: enum names, type and method lookup, and the calls
 * wired in templates. A wired call goes to the target component's own method first and otherwise
 * to its game object.
 */
#include "engine/core/Reflection.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zn {

// Pieces are trimmed and numbered from 0, so "A, B" gives A = 0 and B = 1. Blank pieces take no
// number, so a trailing comma does no harm.
EnumInfo MakeEnumInfo(const char* name, const char* names) {
  EnumInfo info;
  info.name = name;
  std::string cur;
  int value = 0;
  auto flush = [&] {
    size_t a = cur.find_first_not_of(" \t\n");
    size_t b = cur.find_last_not_of(" \t\n");
    if (a != std::string::npos) info.values.emplace_back(cur.substr(a, b - a + 1), value++);
    cur.clear();
  };
  for (const char* p = names; *p; ++p) {
    if (*p == ',') flush();
    else cur += *p;
  }
  flush();
  return info;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  // Searches the most derived type first, so its method hides a base method of the same name.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

TypeRegistry& TypeRegistry::Get() {
  // Created on first use, since registrations arrive during static initialisation in no fixed
  // order between source files.
  static auto* r = new TypeRegistry();
  return *r;
}

void TypeRegistry::Register(const TypeInfo* t) { types_[t->name] = t; }

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

GameObject* ArgAsGameObject(const MethodArg& a) {
  if (!std::holds_alternative<Ref<Object>>(a)) return nullptr;
  Object* o = std::get<Ref<Object>>(a).get();
  if (auto* g = dynamic_cast<GameObject*>(o)) return g;
  if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
  return nullptr;
}

bool InvokePersistentCall(const PersistentCall& call) {
  Object* target = call.target.get();
  if (!target) {
    Debug::LogWarning("wired call '", call.method, "': its target is gone");
    return false;
  }
  if (auto* c = dynamic_cast<Component*>(target)) {
    if (const MethodInfo* m = c->Type().FindMethod(call.method)) {
      m->call(c, call.arg);
      return true;
    }
    target = c->gameObject();
  }
  auto* g = dynamic_cast<GameObject*>(target);
  if (!g) return false;
  if (call.method == "SetActive") {
    // An argument that is not a bool counts as false and deactivates the object.
    g->SetActive(std::holds_alternative<bool>(call.arg) && std::get<bool>(call.arg));
    return true;
  }
  if (g->SendMessage(call.method, call.arg) > 0) return true;
  Debug::LogWarning("wired call '", call.method, "': no such method on '", g->name(), "'");
  return false;
}

}  // namespace zn
