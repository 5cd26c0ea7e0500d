#pragma once

#include <string>
#include <utility>

namespace zorvella {

// An operation of an outside service that completes later, with success or an error. The
// service completes it between frame steps; a routine polls `isDone` once per step.
template <class Result>
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  bool succeeded() const { return done_ && error_.empty(); }
  // Empty unless the operation failed.
  const std::string& error() const { return error_; }
  // Meaningful once the operation succeeded.
  const Result& result() const { return result_; }

  // For the service that runs the operation. A failure without a message still fails.
  void Succeed(Result result) {
    result_ = std::move(result);
    done_ = true;
  }
  void Fail(std::string error) {
    error_ = error.empty() ? "unknown error" : std::move(error);
    done_ = true;
  }

 private:
  bool done_ = false;
  std::string error_;
  Result result_{};
};

}  // namespace zorvella
