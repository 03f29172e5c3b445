// Public callback fields of the interaction components: a multicast list that a level either assigns
// (replacing what was there) or adds to, and that a template can wire to methods.
#pragma once

#include "engine/core/Reflection.h"

template <class... A>
class CallbackSlot : public zn::PersistentEvent<A...> {
 public:
  using CallbackType = zn::Callback<A...>;
  // Assignment replaces every run-time handler (template-wired calls stay: they are the element's own).
  CallbackSlot& operator=(CallbackType c) {
    this->listeners.Set(std::move(c));
    return *this;
  }
  CallbackSlot& operator+=(CallbackType c) {
    this->listeners.Add(std::move(c));
    return *this;
  }
  CallbackSlot& operator-=(const CallbackType& c) {
    this->listeners.Remove(c);
    return *this;
  }
  void Clear() {
    this->listeners.Clear();
    this->calls.clear();
  }
  bool Empty() const { return this->listeners.Empty() && this->calls.empty(); }
  explicit operator bool() const { return !Empty(); }
  void operator()(A... a) const {
    if (!Empty()) this->Invoke(a...);
  }
};

namespace zn {
template <class... A>
struct FieldTraits<CallbackSlot<A...>> {
  static FieldRef Make(CallbackSlot<A...>& v) { return FieldTraits<PersistentEvent<A...>>::Make(v); }
};
}  // namespace zn
