/*
 * Answers both review calls with an operation that has already failed when it is returned; the log
 * line and the failure share one message built in the constructor.
 */
#include "platform/OffStoreReviewService.h"

#include "platform/Log.h"

namespace zorvella {
namespace {

template <class Result>
std::shared_ptr<const AsyncOperation<Result>> Unsupported(Log& log, const std::string& why) {
  log.Info(why);
  // Held as non-const so that Fail can be called; the caller receives it as const.
  auto operation = std::make_shared<AsyncOperation<Result>>();
  operation->Fail(why);
  return operation;
}

}  // namespace

OffStoreReviewService::OffStoreReviewService(Log& log, std::string_view place)
    : log_(log), notSupported_("the store review is not supported " + std::string(place)) {}

std::shared_ptr<const AsyncOperation<ReviewInfo>> OffStoreReviewService::RequestReviewFlow() {
  return Unsupported<ReviewInfo>(log_, notSupported_);
}

std::shared_ptr<const AsyncOperation<ReviewLaunched>> OffStoreReviewService::LaunchReviewFlow(
    const ReviewInfo&) {
  return Unsupported<ReviewLaunched>(log_, notSupported_);
}

}  // namespace zorvella
