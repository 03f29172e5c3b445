// Resumable routines (C++20 coroutines) owned by a component and stepped by the main loop.
//   Routine Blink(Image* img) { for (;;) { img->SetEnabled(!img->enabled()); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink(img), "blink");  ...  StopRoutine("blink");
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Coroutine.h"
#include "engine/core/Forward.h"

namespace zn {

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, Frames, Until, FixedStep, EndOfFrame, Child };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;      // seconds (game or real) or frame number
    uint64_t child = 0;    // routine waited for
    std::function<bool()> condition;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from a pool so steady-state frames allocate nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); h_ = o.h_; o.h_ = {}; }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }
  explicit operator bool() const { return static_cast<bool>(h_); }
  Handle Release() { Handle h = h_; h_ = {}; return h; }

  // Awaiting a routine starts it as a child of the current one and waits for its end.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  void Reset() { if (h_) { h_.destroy(); h_ = {}; } }
  Handle h_{};
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double value = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
inline detail::WaitAwaiter WaitSeconds(float s) { return {WaitKind::Seconds, s}; }
inline detail::WaitAwaiter WaitRealSeconds(float s) { return {WaitKind::RealSeconds, s}; }
inline detail::WaitAwaiter WaitFrames(int n) { return {WaitKind::Frames, double(n)}; }
// GCC 12 may destroy the temporaries of a co_await expression twice. A condition written in place
// (`co_await WaitUntil([p] { ... })`) must therefore capture only trivially destructible things
// (pointers, references, numbers); pass anything else as a named variable.
template <class F>
  requires std::is_invocable_r_v<bool, F&>
detail::WaitAwaiter WaitUntil(F&& condition) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                "a condition made in place must capture only trivially destructible values");
  return {WaitKind::Until, 0, std::function<bool()>(std::forward<F>(condition))};
}
template <class F>
  requires std::is_invocable_r_v<bool, F&>
detail::WaitAwaiter WaitWhile(F&& condition) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                "a condition made in place must capture only trivially destructible values");
  return {WaitKind::Until, 0, [c = std::function<bool()>(std::forward<F>(condition))] { return !c(); }};
}
inline detail::WaitAwaiter WaitFixedStep() { return {WaitKind::FixedStep}; }
inline detail::WaitAwaiter WaitEndOfFrame() { return {WaitKind::EndOfFrame}; }

// The scheduler that owns every running routine.
class Routines {
 public:
  enum class Pass { Frame, FixedStep, EndOfFrame };
  static RoutineHandle Start(Component* owner, Routine r, std::string name);
  static void Stop(RoutineHandle h);
  static void Stop(const Component* owner, const std::string& name);
  static void StopAll(const Component* owner);
  static bool IsRunning(RoutineHandle h);
  static int CountOwnedBy(const Component* owner);
  static void Resume(Pass pass);
  static size_t Count();
  static void Clear();
};

}  // namespace zn
