#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zorvella {

// A notification with listeners, as buttons and windows raise them: Event<> or Event<int>.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // Listeners run in the order they were added. A listener may add or remove listeners; the
  // ones present when Invoke began are the ones called.
  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) listener(args...);
  }

  bool empty() const { return listeners_.empty(); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace zorvella
