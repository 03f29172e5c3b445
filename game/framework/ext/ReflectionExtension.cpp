/*
 * Answers queries about a component's declared members by walking its serialised fields with a
 * visitor, and about a type's methods through its type info.
 */
#include "game/framework/ext/ReflectionExtension.h"

namespace {
struct Names final : zn::FieldVisitor {
  std::vector<std::pair<std::string, zn::FieldKind>> fields;
  void Visit(const char* name, const zn::FieldRef& f) override { fields.emplace_back(name, f.kind); }
};
}  // namespace

std::vector<std::pair<std::string, zn::FieldKind>> ReflectionExtension::GetFields(zn::Component& component) {
  Names n;
  component.Fields(n);
  // The move is spelled out because a member of a local is not moved implicitly; without it the
  // whole list would be copied.
  return std::move(n.fields);
}

bool ReflectionExtension::HasAttribute(zn::Component& component, std::string_view fieldName) {
  for (auto& [name, kind] : GetFields(component))
    if (name == fieldName) return true;
  return false;
}

bool ReflectionExtension::HasAttribute(const zn::TypeInfo& type, std::string_view methodName) {
  return type.FindMethod(methodName) != nullptr;  // walks the bases
}
