/*
 * Both review calls go through one template, which logs the reason and returns an operation that
 * has already failed, so the caller has nothing to wait for.
 */
#include "hosts/desktop/DesktopReviewService.h"

#include "platform/Log.h"

namespace zorvella {
namespace {

constexpr const char* kNotSupported = "the store review is not supported on the desktop";

// Result only selects the operation's type; no value of it is made.
template <class Result>
std::shared_ptr<const AsyncOperation<Result>> Unsupported(Log& log) {
  log.Info(kNotSupported);
  auto operation = std::make_shared<AsyncOperation<Result>>();
  operation->Fail(kNotSupported);
  return operation;
}

}  // namespace

std::shared_ptr<const AsyncOperation<ReviewInfo>> DesktopReviewService::RequestReviewFlow() {
  return Unsupported<ReviewInfo>(log_);
}

std::shared_ptr<const AsyncOperation<ReviewLaunched>> DesktopReviewService::LaunchReviewFlow(
    const ReviewInfo&) {
  return Unsupported<ReviewLaunched>(log_);
}

}  // namespace zorvella
