// Member metadata queries. A component class carries no run-time annotations of its own; what it
// declares about its members are its serialised fields (Fields(FieldVisitor&) in engine/core/
// Reflection.h) and its callable methods (Methods(MethodRegistrar&)). These are its "attributes":
// HasAttribute asks for a declared field or method by name, GetFirstAttribute / GetAttributes find
// the declared fields of one C++ type.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

class ReflectionExtension {
 public:
  // A serialised field of this name is declared on the component (its class or a base).
  static bool HasAttribute(zn::Component& component, std::string_view fieldName);
  // A callable method of this name is registered on the type or one of its bases.
  static bool HasAttribute(const zn::TypeInfo& type, std::string_view methodName);
  // Every declared field name and kind, base class first.
  static std::vector<std::pair<std::string, zn::FieldKind>> GetFields(zn::Component& component);

  // The first declared field of type T (null when there is none). Events are not fields of a type.
  template <class T>
  static T* GetFirstAttribute(zn::Component& component) {
    auto all = GetAttributes<T>(component);
    return all.empty() ? nullptr : all.front().second;
  }
  // Every declared field of type T, with its name, in declaration order.
  template <class T>
  static std::vector<std::pair<std::string, T*>> GetAttributes(zn::Component& component) {
    struct Collect final : zn::FieldVisitor {
      zn::FieldRef wanted;
      std::vector<std::pair<std::string, T*>> found;
      void Visit(const char* name, const zn::FieldRef& f) override {
        if (f.kind == zn::FieldKind::Event || f.kind != wanted.kind || f.type != wanted.type) return;
        found.emplace_back(name, static_cast<T*>(f.ptr));
      }
    } visitor;
    static T probe{};
    visitor.wanted = zn::FieldTraits<T>::Make(probe);
    component.Fields(visitor);
    return std::move(visitor.found);
  }
};
