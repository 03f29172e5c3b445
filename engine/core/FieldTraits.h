// How each C++ field type maps onto a FieldRef. Included by Reflection.h.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zn {

// Only declared here, so an enum field without ZN_ENUM_NAMES fails to compile instead of showing
// up nameless at run time.
template <class E>
struct EnumTraits;  // specialise with ZN_ENUM_NAMES

EnumInfo MakeEnumInfo(const char* name, const char* commaSeparatedNames);

// A record is a value type that lists its own members through Fields. Types derived from Object
// are excluded even when they have Fields, so they are not treated as data embedded in their
// owner.
template <class T>
concept IsRecord = requires(T& t, FieldVisitor& v) { t.Fields(v); } && !std::is_base_of_v<Object, T>;

// G is a template parameter so that the GetComponent call is resolved at instantiation; GameObject
// may still be an incomplete type at this point.
template <class T, class G>
Component* FindComponentOn(G* g) {
  return g->template GetComponent<T>();
}

// Has no general definition, so a field of an unsupported type is a compile error. Enable gives
// the partial specialisations below a slot for their enable_if conditions.
template <class T, class Enable = void>
struct FieldTraits;

// These kinds need no FieldType, since the kind alone tells which C++ type the pointer refers to.
// The pointer is to the field itself, so a FieldRef must not outlive the object that holds it.
#define ZN_PLAIN_FIELD(Type, Kind) \
  template <>                      \
  struct FieldTraits<Type> {       \
    static FieldRef Make(Type& v) { return {FieldKind::Kind, &v, nullptr}; } \
  };
ZN_PLAIN_FIELD(bool, Bool)
ZN_PLAIN_FIELD(int, Int)
ZN_PLAIN_FIELD(float, Float)
ZN_PLAIN_FIELD(std::string, String)
ZN_PLAIN_FIELD(Vec2, Vec2)
ZN_PLAIN_FIELD(Vec3, Vec3)
ZN_PLAIN_FIELD(Quat, Quat)
ZN_PLAIN_FIELD(Color, Color)
ZN_PLAIN_FIELD(Rect, Rect)
ZN_PLAIN_FIELD(Ref<GameObject>, ObjectRef)
ZN_PLAIN_FIELD(std::shared_ptr<Sprite>, Sprite)
ZN_PLAIN_FIELD(std::shared_ptr<AudioClip>, Audio)
ZN_PLAIN_FIELD(std::shared_ptr<TextAsset>, TextAsset)
ZN_PLAIN_FIELD(std::shared_ptr<Template>, Template)
#undef ZN_PLAIN_FIELD

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static FieldRef Make(E& v) {
    // One table per enum type, shared by all its fields: the lambdas capture nothing and receive
    // the field's address as void*.
    static const FieldType type{
        .enumInfo = &EnumTraits<E>::Info(),
        .getEnum = [](void* p) { return static_cast<int>(*static_cast<E*>(p)); },
        .setEnum = [](void* p, int x) { *static_cast<E*>(p) = static_cast<E>(x); },
    };
    return {FieldKind::Enum, &v, &type};
  }
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<!std::is_same_v<T, GameObject> && !std::is_same_v<T, Object>>> {
  static FieldRef Make(Ref<T>& v) {
    // dynamic_cast turns a component of another type into null, so setComponent then stores an
    // empty reference and never a mistyped one.
    static const FieldType type{
        .componentName = T::StaticType().name.c_str(),
        .findOn = [](GameObject* g) -> Component* { return FindComponentOn<T>(g); },
        .accepts = [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
        .setComponent = [](void* p, Component* c) { *static_cast<Ref<T>*>(p) = Ref<T>(dynamic_cast<T*>(c)); },
        .getComponent = [](void* p) -> Component* { return static_cast<Ref<T>*>(p)->get(); },
    };
    return {FieldKind::ComponentRef, &v, &type};
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static FieldRef Make(std::vector<T>& v) {
    // at goes through the element's own traits, so lists of records or of lists nest to any depth.
    // The index must be below size, and a resize can move the elements, which invalidates
    // FieldRefs obtained from at earlier.
    static const FieldType type{
        .size = [](void* p) { return static_cast<std::vector<T>*>(p)->size(); },
        .resize = [](void* p, size_t n) { static_cast<std::vector<T>*>(p)->resize(n); },
        .at = [](void* p, size_t i) { return FieldTraits<T>::Make((*static_cast<std::vector<T>*>(p))[i]); },
    };
    return {FieldKind::List, &v, &type};
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<IsRecord<T>>> {
  static FieldRef Make(T& v) {
    static const FieldType type{.visit = [](void* p, FieldVisitor& vis) { static_cast<T*>(p)->Fields(vis); }};
    return {FieldKind::Record, &v, &type};
  }
};

template <class... A>
struct FieldTraits<PersistentEvent<A...>> {
  static FieldRef Make(PersistentEvent<A...>& v) {
    // The storage is the std::vector<PersistentCall> of wired calls.
    return {FieldKind::Event, &v.calls, nullptr};
  }
};

// Erases the type here, so that a visitor implements just one Visit for all field types. The value
// is passed by non-const reference, which lets the same Fields method serve both reading and
// writing.
template <class T>
void FieldVisitor::operator()(const char* name, T& value) {
  Visit(name, FieldTraits<T>::Make(value));
}

}  // namespace zn

// At namespace scope: ZN_ENUM_NAMES(Direction, "Up, Down, Left, Right") (values 0, 1, 2, ...).
#define ZN_ENUM_NAMES(Enum, names)                                               \
  template <>                                                                    \
  struct zn::EnumTraits<Enum> {                                                  \
    static const ::zn::EnumInfo& Info() {                                        \
      static const ::zn::EnumInfo info = ::zn::MakeEnumInfo(#Enum, names);       \
      return info;                                                               \
    }                                                                            \
  };
