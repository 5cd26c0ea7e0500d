#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace zorvella {

// Asks the app store for its in-app review on the running platform and tells one listener when
// the review has been viewed (or could not be). On Android the request runs as a routine across
// frame steps; the iPhone asks for nothing and never tells; elsewhere the store review is not
// supported, which is logged and told at once.
class RateManager : public Component {
 public:
  using OnViewedEvent = Event<>;

  void StartRate();
  // Makes `callback` the only listener of the viewed event.
  void AddViewedCb(std::function<void()> callback);

 private:
  // Request a review flow, launch it with what the request gave, and tell the listener once,
  // whether the request failed or the launch ended in any way.
  Routine ReviewRoutine();

  OnViewedEvent _onViewedEvent;
};

}  // namespace zorvella
