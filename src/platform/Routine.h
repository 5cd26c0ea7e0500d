#pragma once

#include <exception>
#include <utility>

#include "platform/compat/Coroutine.h"

namespace zorvella {

// Awaited inside a routine: suspends it until the next frame step.
struct NextFrame {};

// A C++20 coroutine that the scene resumes once per frame step, as an engine runs its
// coroutines:
//
//   Routine RequestReview(ReviewService& review) {
//     review.RequestReviewFlow();
//     while (!review.requestDone()) co_await NextFrame{};
//     ...
//   }
//   scene.StartRoutine(RequestReview(review));
//
// The body runs up to its first co_await when it is started, then one stretch per frame step.
// An exception escaping the body ends the routine and is logged by the scene.
class Routine {
 public:
  struct promise_type {
    std::exception_ptr exception;

    Routine get_return_object() {
      return Routine{compat::coroutine_handle<promise_type>::from_promise(*this)};
    }
    compat::suspend_always initial_suspend() noexcept { return {}; }
    compat::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    compat::suspend_always await_transform(NextFrame) noexcept { return {}; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }

  // Runs the body up to its next co_await. Rethrows what escaped the body; it is done then.
  void Resume() {
    if (done()) return;
    handle_.resume();
    if (std::exception_ptr escaped = std::exchange(handle_.promise().exception, nullptr)) {
      std::rethrow_exception(escaped);
    }
  }

 private:
  explicit Routine(compat::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  compat::coroutine_handle<promise_type> handle_;
};

}  // namespace zorvella
