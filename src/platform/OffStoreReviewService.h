#pragma once

#include <string>
#include <string_view>

#include "platform/ReviewService.h"

namespace zorvella {

class Log;

// Off the phone stores (the desktop, the browser) there is no store review: every request and
// launch fails at once, with a log line that names where the application runs.
class OffStoreReviewService : public ReviewService {
 public:
  // `place` completes the log line: "on the desktop", "in the browser".
  OffStoreReviewService(Log& log, std::string_view place);

  std::shared_ptr<const AsyncOperation<ReviewInfo>> RequestReviewFlow() override;
  std::shared_ptr<const AsyncOperation<ReviewLaunched>> LaunchReviewFlow(
      const ReviewInfo& info) override;

 private:
  Log& log_;
  std::string notSupported_;
};

}  // namespace zorvella
