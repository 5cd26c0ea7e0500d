/*
 * Runs the store review for the platform and reports its end through an event with one listener.
 * The listener must be set before StartRate, because on an unsupported platform the event fires
 * inside that call, while on Android it fires from a routine that polls once a frame.
 */
#include "services/RateManager.h"

#include <utility>

#include "platform/AppServices.h"
#include "platform/Log.h"
#include "platform/ReviewService.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace zorvella {

void RateManager::StartRate() {
  switch (services().app->platform()) {
    case RuntimePlatform::Android:
      scene().StartRoutine(*this, ReviewRoutine());
      break;
    case RuntimePlatform::IPhone:
      break;
    case RuntimePlatform::Other:
      services().log->Info("Request Store Review is not supported");
      _onViewedEvent.Invoke();
      break;
  }
}

void RateManager::AddViewedCb(std::function<void()> callback) {
  _onViewedEvent.RemoveAllListeners();
  _onViewedEvent.AddListener(std::move(callback));
}

Routine RateManager::ReviewRoutine() {
  ReviewService& manager = *services().review;
  const auto request = manager.RequestReviewFlow();
  while (!request->isDone()) co_await NextFrame{};
  if (!request->succeeded()) {
    // Closed like a finished review: the user is told nothing, the log keeps why.
    services().log->Info("Store review request failed: " + request->error());
    _onViewedEvent.Invoke();
    co_return;
  }
  // The launch needs the result of a request that succeeded, hence the early return above. A
  // failed launch is only logged, and the listener is still told.
  const auto launch = manager.LaunchReviewFlow(request->result());
  while (!launch->isDone()) co_await NextFrame{};
  if (!launch->succeeded()) services().log->Info("Store review launch failed: " + launch->error());
  _onViewedEvent.Invoke();
}

}  // namespace zorvella
