#pragma once

#include <memory>
#include <string>

#include "platform/AsyncOperation.h"

namespace zorvella {

// What the store hands back for a review flow it agreed to show; opaque to the application.
struct ReviewInfo {
  std::string token;
};

// Nothing is returned by a launch but its completion.
struct ReviewLaunched {};

// The store's in-app review: first ask for a review flow, then launch it with what the request
// gave. Both complete later; the application only waits for them.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual std::shared_ptr<const AsyncOperation<ReviewInfo>> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const AsyncOperation<ReviewLaunched>> LaunchReviewFlow(
      const ReviewInfo& info) = 0;
};

}  // namespace zorvella
