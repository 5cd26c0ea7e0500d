#pragma once

// The coroutine library types, as zorvella::compat names. Standard libraries that predate
// <coroutine> (libc++ 13, which the browser build uses) have the same types in
// <experimental/coroutine>, and the compiler finds them there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace zorvella::compat {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace zorvella::compat
#else
#include <experimental/coroutine>
namespace zorvella::compat {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace zorvella::compat
#endif
