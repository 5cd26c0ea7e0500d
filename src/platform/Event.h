#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zorvella {

// A notification with listeners, as buttons and windows raise them: Event<> or Event<int>.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    // Copy on write: an Invoke in progress keeps the list it started with.
    auto next = listeners_ ? std::make_shared<std::vector<Listener>>(*listeners_)
                           : std::make_shared<std::vector<Listener>>();
    next->push_back(std::move(listener));
    listeners_ = std::move(next);
  }
  void RemoveAllListeners() { listeners_.reset(); }

  // Listeners run in the order they were added. A listener may add or remove listeners; the
  // ones present when Invoke began are the ones called. Invoking allocates nothing, so a
  // slider may notify every frame of a drag.
  void Invoke(Args... args) const {
    const std::shared_ptr<const std::vector<Listener>> snapshot = listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }

  bool empty() const { return !listeners_ || listeners_->empty(); }

 private:
  std::shared_ptr<const std::vector<Listener>> listeners_;
};

}  // namespace zorvella
