#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ReviewService.h"

namespace zorvella {

// A store review that a test completes step by step: each request and launch stays pending
// until the test succeeds or fails it.
class FakeReviewService : public ReviewService {
 public:
  std::shared_ptr<const AsyncOperation<ReviewInfo>> RequestReviewFlow() override;
  std::shared_ptr<const AsyncOperation<ReviewLaunched>> LaunchReviewFlow(
      const ReviewInfo& info) override;

  int requestCount() const { return static_cast<int>(requests_.size()); }
  int launchCount() const { return static_cast<int>(launches_.size()); }
  // The info each launch was given, in order.
  const std::vector<ReviewInfo>& launchedWith() const { return launchedWith_; }

  // Complete the oldest pending request or launch; throw std::logic_error when none is pending.
  void SucceedRequest(ReviewInfo info = {"fake-review-flow"});
  void FailRequest(std::string error);
  void SucceedLaunch();
  void FailLaunch(std::string error);

  // Forgets every operation, as a fresh start of the application finds the service.
  void Reset();

 private:
  std::vector<std::shared_ptr<AsyncOperation<ReviewInfo>>> requests_;
  std::vector<std::shared_ptr<AsyncOperation<ReviewLaunched>>> launches_;
  std::vector<ReviewInfo> launchedWith_;
};

}  // namespace zorvella
