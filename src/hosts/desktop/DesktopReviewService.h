#pragma once

#include "platform/ReviewService.h"

namespace zorvella {

class Log;

// The desktop has no app store: every review request and launch fails at once, with a log line.
class DesktopReviewService : public ReviewService {
 public:
  explicit DesktopReviewService(Log& log) : log_(log) {}

  std::shared_ptr<const AsyncOperation<ReviewInfo>> RequestReviewFlow() override;
  std::shared_ptr<const AsyncOperation<ReviewLaunched>> LaunchReviewFlow(
      const ReviewInfo& info) override;

 private:
  Log& log_;
};

}  // namespace zorvella
