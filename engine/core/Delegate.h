// Callbacks that can be compared by target and method, and multicast lists of them.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace zn {

template <class... A>
class Callback {
 public:
  Callback() = default;
  // An anonymous callback: equal only to copies of itself.
  template <class F>
    requires std::is_invocable_v<F&, A...> && (!std::is_same_v<std::decay_t<F>, Callback>)
  Callback(F&& f) : fn_(std::forward<F>(f)), anonymous_(NextAnonymousId()) {}

  // A method of an engine object; dropped silently once the object is destroyed.
  template <class C>
  static Callback Bind(C* obj, void (C::*method)(A...)) {
    Callback c;
    c.fn_ = [obj, method](A... a) { (obj->*method)(std::forward<A>(a)...); };
    c.SetKey(obj, method);
    if constexpr (std::is_base_of_v<Object, C>) c.target_ = Ref<Object>(static_cast<Object*>(obj));
    c.bound_ = std::is_base_of_v<Object, C>;
    return c;
  }
  // A callback that compares equal by an explicit owner and tag (for lambdas that must be removable).
  template <class F>
  static Callback Keyed(const void* owner, int tag, F&& f) {
    Callback c;
    c.fn_ = std::forward<F>(f);
    c.owner_ = owner;
    std::memcpy(c.key_.data(), &tag, sizeof tag);
    return c;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool Alive() const { return fn_ && (!bound_ || target_.get() != nullptr); }
  void operator()(A... a) const {
    if (Alive()) fn_(std::forward<A>(a)...);
  }
  bool operator==(const Callback& o) const {
    if (anonymous_ || o.anonymous_) return anonymous_ == o.anonymous_;
    return owner_ == o.owner_ && key_ == o.key_;
  }
  const void* owner() const { return owner_; }

 private:
  template <class C, class M>
  void SetKey(C* obj, M method) {
    static_assert(sizeof(M) <= sizeof(key_));
    owner_ = obj;
    std::memcpy(key_.data(), &method, sizeof(M));
  }
  static uint64_t NextAnonymousId() {
    static uint64_t next = 0;
    return ++next;
  }

  std::function<void(A...)> fn_;
  Ref<Object> target_;
  const void* owner_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> key_{};
  uint64_t anonymous_ = 0;
  bool bound_ = false;
};

// Multicast list. Invoke works on a snapshot, so handlers may add, remove or destroy freely.
template <class... A>
class Delegate {
 public:
  using CallbackType = Callback<A...>;
  void Add(CallbackType c) { if (c) list_.push_back(std::move(c)); }
  template <class C>
  void Add(C* obj, void (C::*m)(A...)) { Add(CallbackType::Bind(obj, m)); }
  // Replaces every handler with this one (assignment semantics).
  void Set(CallbackType c) {
    list_.clear();
    Add(std::move(c));
  }
  bool Remove(const CallbackType& c) {
    for (auto it = list_.begin(); it != list_.end(); ++it)
      if (*it == c) { list_.erase(it); return true; }
    return false;
  }
  void RemoveOwner(const void* owner) {
    std::erase_if(list_, [owner](const CallbackType& c) { return c.owner() == owner; });
  }
  bool Contains(const CallbackType& c) const {
    for (auto& e : list_) if (e == c) return true;
    return false;
  }
  void Clear() { list_.clear(); }
  bool Empty() const { return list_.empty(); }
  size_t Count() const { return list_.size(); }
  void Invoke(A... a) const {
    if (list_.empty()) return;
    if (list_.size() == 1) {
      CallbackType c = list_[0];
      c(a...);
      return;
    }
    std::vector<CallbackType> snapshot = list_;
    for (auto& c : snapshot) c(a...);
  }
  void operator()(A... a) const { Invoke(a...); }
  Delegate& operator=(CallbackType c) { Set(std::move(c)); return *this; }
  Delegate& operator+=(CallbackType c) { Add(std::move(c)); return *this; }
  Delegate& operator-=(const CallbackType& c) { Remove(c); return *this; }
  explicit operator bool() const { return !list_.empty(); }

 private:
  std::vector<CallbackType> list_;
};

}  // namespace zn
