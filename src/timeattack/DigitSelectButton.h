#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace zorvella {

// One category button of the digit-selection window and the ranking board: a tap tells the
// listeners the category it stands for; a check icon marks the selected one.
class DigitSelectButton : public Component {
 public:
  using MyEvent = Event<int>;

  SceneObject* CheckIcon = nullptr;  // with a FadeGroup
  MyEvent OnClicked;
  int32_t Id = 0;

  void SelectedButton();
  void DeselectedButton();
  void AddListener(std::function<void(int)> listener) {
    OnClicked.AddListener(std::move(listener));
  }

  // The button element on this object taps it; the scene connects the two.
  void OnPointerClick(const PointerEventData&) override { OnClicked.Invoke(Id); }

  // Checks the button of `category` and unchecks every other, so exactly one icon shows.
  // Throws std::out_of_range when no button stands for `category`.
  static void SelectCategory(const std::vector<SceneObject*>& buttons, int category);
  // Adds `listener` to every button, in order.
  static void ListenToAll(const std::vector<SceneObject*>& buttons,
                          const std::function<void(int)>& listener);
};

}  // namespace zorvella
