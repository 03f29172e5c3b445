// Identity for engine objects and the weak references that read empty once an object is gone.
#pragma once

#include <cstdint>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace zn {

// Index into the live-object table plus a generation; a destroyed slot bumps its generation.
struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectHandle&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle handle() const { return handle_; }
  // Unique for the whole run (never reused), handy as a map key or for equality of callbacks.
  uint64_t instanceId() const { return (uint64_t(handle_.generation) << 32) | handle_.index; }
  // True between a Destroy request and the end of the frame that carries it out.
  bool destroyPending() const { return destroyPending_; }

  static Object* Lookup(ObjectHandle h);

 protected:
  friend class World;
  bool destroyPending_ = false;

 private:
  ObjectHandle handle_;
};

// A weak reference: reads as empty once its target is destroyed. Never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : handle_(p ? static_cast<const Object*>(p)->handle() : ObjectHandle{}), ptr_(p) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const { return ptr_ && Object::Lookup(handle_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  // A template, so a plain pointer matches exactly and no compiler finds two equally good readings.
  template <class U>
    requires std::is_convertible_v<U*, const T*>
  bool operator==(U* p) const {
    return get() == p;
  }
  void reset() { *this = Ref(); }
  ObjectHandle handle() const { return handle_; }

 private:
  ObjectHandle handle_{};
  T* ptr_ = nullptr;
};

}  // namespace zn
