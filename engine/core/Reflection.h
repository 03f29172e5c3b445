// One declaration per component class of its serialised fields and callable methods. The same
// declaration serves template loading, cloning, the resource checker, the scene dump and scripts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Forward.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace zn {

// Describes component classes at run time, so that fields and methods can be reached by name
// without knowing the C++ type. Fields reach a visitor as a kind plus an untyped pointer; methods
// are wrapped by the registrar into callables that take a variant argument. ZN_REGISTER ties this
// together: it builds one TypeInfo per class, linked to that of its base, and enters it into the
// registry during static initialisation. Events store their wired calls as target, method name and
// argument, and resolve them only when invoked.
enum class FieldKind : uint8_t {
  Bool, Int, Float, String, Vec2, Vec3, Quat, Color, Rect, Enum,
  ObjectRef,     // Ref<GameObject>
  ComponentRef,  // Ref<T>, T a component type
  Sprite, Audio, TextAsset, Template,  // std::shared_ptr<...> assets
  List,          // std::vector<T>
  Record,        // plain struct with Fields(FieldVisitor&)
  Event,         // PersistentEvent: calls wired in a template
};

struct FieldType;

// Does not own what ptr points to. The kind tells how ptr must be cast, so a wrong kind means
// reading the storage as the wrong type.
struct FieldRef {
  FieldKind kind;
  void* ptr;
  const FieldType* type = nullptr;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  // Returns a pointer into values, valid only while that list is unchanged. If two names share a
  // number, the first one listed wins.
  const std::string* NameOf(int v) const {
    for (auto& [n, x] : values) if (x == v) return &n;
    return nullptr;
  }
  // Leaves out untouched when the name is unknown, so a caller can preset a default.
  bool ValueOf(std::string_view n, int& out) const {
    for (auto& [s, x] : values) if (s == n) { out = x; return true; }
    return false;
  }
};

// Extra facts some field kinds need.
struct FieldType {
  // Enum: names; the storage is read and written as int.
  const EnumInfo* enumInfo = nullptr;
  int (*getEnum)(void*) = nullptr;
  void (*setEnum)(void*, int) = nullptr;
  // ComponentRef: the wanted type and how to find/accept it.
  const char* componentName = nullptr;
  Component* (*findOn)(GameObject*) = nullptr;
  bool (*accepts)(Component*) = nullptr;
  void (*setComponent)(void*, Component*) = nullptr;
  Component* (*getComponent)(void*) = nullptr;
  // List.
  size_t (*size)(void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;
  // The result refers to an element of the list itself, so it must be fetched again after a
  // resize, which can move the elements.
  FieldRef (*at)(void*, size_t) = nullptr;
  // Record.
  void (*visit)(void*, FieldVisitor&) = nullptr;
};

// A template cannot be virtual, so the typed operator() serves the component's field declarations
// while concrete visitors override the untyped Visit.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(const char* name, const FieldRef& field) = 0;
  template <class T>
  void operator()(const char* name, T& value);
};

// Argument of a method called from a template wiring or a script.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Vec3>;

// A template-wired call: target object (or one of its components) and a method name.
struct PersistentCall {
  // Weak, so a wiring does not keep its target alive; InvokePersistentCall finds it empty once the
  // object is gone.
  Ref<Object> target;
  std::string method;
  MethodArg arg;
};

// An event with template-wired calls and run-time listeners (a button's click, a trigger's callback).
template <class... A>
class PersistentEvent {
 public:
  std::vector<PersistentCall> calls;
  Delegate<A...> listeners;

  void AddListener(Callback<A...> c) { listeners.Add(std::move(c)); }
  void RemoveListener(const Callback<A...>& c) { listeners.Remove(c); }
  void RemoveAllListeners() { listeners.Clear(); }
  // Wired calls run first, with the arguments stored in them; the run-time listeners follow and
  // are the ones that receive a.
  void Invoke(A... a) const;
};

// Invokes a persistent call; returns false (and logs) when the target or method is gone.
bool InvokePersistentCall(const PersistentCall& call);

template <class... A>
void PersistentEvent<A...>::Invoke(A... a) const {
  if (!calls.empty()) {
    // Iterates over a copy because a called method may add or remove wired calls, which would
    // invalidate the loop. Changes made meanwhile take effect at the next Invoke.
    std::vector<PersistentCall> snapshot = calls;
    for (auto& c : snapshot) InvokePersistentCall(c);
  }
  listeners.Invoke(a...);
}

// ---- methods --------------------------------------------------------------------------------

enum class ArgKind : uint8_t { None, Bool, Int, Float, String, Object, Vec3 };

// call casts the component to the registered class without a check, so pass it only a component
// whose type chain supplied this entry, as a lookup through its own Type() does.
struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component*, const MethodArg&)> call;
};

GameObject* ArgAsGameObject(const MethodArg& a);

// Picks an Add overload from the method's signature and wraps the member pointer in a callable of
// one common shape. An argument of the wrong kind is not an error: the method then receives false,
// 0, an empty string, null or a zero vector.
template <class C>
class MethodRegistrar {
 public:
  // Appends straight to the caller's vector, which must outlive the registrar.
  explicit MethodRegistrar(std::vector<MethodInfo>& out) : out_(out) {}
  // Base is deduced separately because a pointer to an inherited method has the type of the class
  // that declares it, not of C.
  template <class Base>
  MethodRegistrar& Add(const char* name, void (Base::*m)()) {
    out_.push_back({name, ArgKind::None, [m](Component* c, const MethodArg&) { (static_cast<C*>(c)->*m)(); }});
    return *this;
  }
  template <class Base>
  MethodRegistrar& Add(const char* name, void (Base::*m)(bool)) {
    out_.push_back({name, ArgKind::Bool, [m](Component* c, const MethodArg& a) {
                      (static_cast<C*>(c)->*m)(std::holds_alternative<bool>(a) ? std::get<bool>(a) : false);
                    }});
    return *this;
  }
  template <class Base>
  MethodRegistrar& Add(const char* name, void (Base::*m)(int)) {
    out_.push_back({name, ArgKind::Int, [m](Component* c, const MethodArg& a) {
                      (static_cast<C*>(c)->*m)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
                    }});
    return *this;
  }
  template <class Base>
  MethodRegistrar& Add(const char* name, void (Base::*m)(float)) {
    out_.push_back({name, ArgKind::Float, [m](Component* c, const MethodArg& a) {
                      // An int is accepted too, so an argument of 3 arrives as 3.0. The int
                      // overload does not do the reverse: a float there becomes 0.
                      float v = std::holds_alternative<float>(a) ? std::get<float>(a)
                                : std::holds_alternative<int>(a) ? float(std::get<int>(a)) : 0.f;
                      (static_cast<C*>(c)->*m)(v);
                    }});
    return *this;
  }
  template <class Base>
  MethodRegistrar& Add(const char* name, void (Base::*m)(const std::string&)) {
    out_.push_back({name, ArgKind::String, [m](Component* c, const MethodArg& a) {
                      // Static so that both branches are lasting strings and the method can be
                      // given a reference without a copy.
                      static const std::string empty;
                      (static_cast<C*>(c)->*m)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : empty);
                    }});
    return *this;
  }
  template <class Base>
  MethodRegistrar& Add(const char* name, void (Base::*m)(GameObject*)) {
    // A reference to a component is turned into its game object, and other kinds of argument into
    // null, so the method must cope with null.
    out_.push_back({name, ArgKind::Object,
                    [m](Component* c, const MethodArg& a) { (static_cast<C*>(c)->*m)(ArgAsGameObject(a)); }});
    return *this;
  }
  template <class Base>
  MethodRegistrar& Add(const char* name, void (Base::*m)(Vec3)) {
    out_.push_back({name, ArgKind::Vec3, [m](Component* c, const MethodArg& a) {
                      (static_cast<C*>(c)->*m)(std::holds_alternative<Vec3>(a) ? std::get<Vec3>(a) : Vec3{});
                    }});
    return *this;
  }

 private:
  std::vector<MethodInfo>& out_;
};

// ---- types ----------------------------------------------------------------------------------

struct TypeInfo {
  std::string name;
  // Null ends the chain that FindMethod and IsA walk.
  const TypeInfo* base = nullptr;
  std::function<Component*()> create;  // empty for abstract types
  std::vector<MethodInfo> methods;
  const MethodInfo* FindMethod(std::string_view n) const;
  // Compares addresses, not names, which works because MakeTypeInfo keeps a single instance per
  // class. A type counts as being itself.
  bool IsA(const TypeInfo& other) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  // Keeps only the pointer, so the TypeInfo must live as long as the registry. A second type with
  // the same name replaces the first.
  void Register(const TypeInfo* t);
  const TypeInfo* Find(std::string_view name) const;
  const std::map<std::string, const TypeInfo*, std::less<>>& All() const { return types_; }

 private:
  // The transparent comparator lets Find search by string_view without building a string.
  std::map<std::string, const TypeInfo*, std::less<>> types_;
};

template <class T>
concept HasMethods = requires(MethodRegistrar<T>& r) { T::Methods(r); };

template <class T>
const TypeInfo& MakeTypeInfo(const char* name, const TypeInfo* base) {
  // Built once per T on the first call; later calls return the same object and ignore their
  // arguments. The stable address is what the registry and IsA rely on.
  static TypeInfo info = [&] {
    TypeInfo t;
    t.name = name;
    t.base = base;
    // Decided at compile time, so an abstract class still compiles and simply has an empty create,
    // which callers must test before use.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      t.create = [] { return static_cast<Component*>(new T()); };
    if constexpr (HasMethods<T>) {
      MethodRegistrar<T> r(t.methods);
      T::Methods(r);
    }
    return t;
  }();
  return info;
}

// Exists for its constructor's side effect: the static object that ZN_REGISTER defines enters the
// type. Building the TypeInfo asks for the base's first, so the order of source files does not
// matter.
struct TypeRegistration {
  explicit TypeRegistration(const TypeInfo& t) { TypeRegistry::Get().Register(&t); }
};

}  // namespace zn

// Inside a component class: ZN_COMPONENT(Level003, LevelBasePage)
#define ZN_COMPONENT(Class, BaseClass)                                     \
 public:                                                                   \
  using Base = BaseClass;                                                  \
  static const ::zn::TypeInfo& StaticType();                               \
  const ::zn::TypeInfo& Type() const override { return StaticType(); }     \
                                                                           \
 private:

// In the component's source file: ZN_REGISTER(Level003)
#define ZN_REGISTER(Class)                                                                   \
  const ::zn::TypeInfo& Class::StaticType() {                                                \
    return ::zn::MakeTypeInfo<Class>(#Class, &Class::Base::StaticType());                    \
  }                                                                                          \
  static const ::zn::TypeRegistration zn_registration_##Class(Class::StaticType());

#include "engine/core/FieldTraits.h"
