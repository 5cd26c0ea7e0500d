/*
 * Hands the application shared operations that stay pending, and keeps its own reference to each
 * so the test can complete it later. Completed operations stay in their lists, which is why the
 * counts cover all made since the last Reset.
 */
#include "hosts/headless/FakeReviewService.h"

#include <stdexcept>

namespace zorvella {
namespace {

// Searches in creation order, so with the first operation done and two more pending it returns the
// second.
template <class Operation>
Operation& OldestPending(std::vector<std::shared_ptr<Operation>>& operations, const char* what) {
  for (auto& operation : operations) {
    if (!operation->isDone()) return *operation;
  }
  throw std::logic_error(std::string("no review ") + what + " is pending");
}

}  // namespace

std::shared_ptr<const AsyncOperation<ReviewInfo>> FakeReviewService::RequestReviewFlow() {
  requests_.push_back(std::make_shared<AsyncOperation<ReviewInfo>>());
  return requests_.back();
}

std::shared_ptr<const AsyncOperation<ReviewLaunched>> FakeReviewService::LaunchReviewFlow(
    const ReviewInfo& info) {
  launchedWith_.push_back(info);
  launches_.push_back(std::make_shared<AsyncOperation<ReviewLaunched>>());
  return launches_.back();
}

void FakeReviewService::SucceedRequest(ReviewInfo info) {
  OldestPending(requests_, "request").Succeed(std::move(info));
}

void FakeReviewService::FailRequest(std::string error) {
  OldestPending(requests_, "request").Fail(std::move(error));
}

void FakeReviewService::SucceedLaunch() { OldestPending(launches_, "launch").Succeed({}); }

void FakeReviewService::FailLaunch(std::string error) {
  OldestPending(launches_, "launch").Fail(std::move(error));
}

// An operation the application still holds lives on, but can no longer be completed from here.
void FakeReviewService::Reset() {
  requests_.clear();
  launches_.clear();
  launchedWith_.clear();
}

}  // namespace zorvella
