// The C++20 coroutine library under its standard names. The browser toolchain's standard library
// still ships it as <experimental/coroutine> (its compiler builds the same language feature on it),
// so there the few names the engine uses are brought into std.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
