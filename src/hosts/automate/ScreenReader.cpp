#include "hosts/automate/ScreenReader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hosts/automate/DrawnCovers.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/FadeGroup.h"
#include "platform/InputRouter.h"
#include "platform/Scene.h"
#include "platform/TextInput.h"
#include "platform/TextLabel.h"
#include "platform/TextLayout.h"

namespace zorvella {
namespace {

// Below this opacity a text is gone for the eye, though a fade may not have reached 0 yet.
constexpr float kVisibleAlpha = 0.05f;
// Elements whose centres are this close in height read as one row.
constexpr float kRowTolerance = 16.0f;

bool OnScreen(const Rect& rect) {
  const float halfW = rect.size.x * 0.5f;
  const float halfH = rect.size.y * 0.5f;
  return rect.center.x + halfW > 0.0f && rect.center.x - halfW < Camera::kReferenceWidth &&
         rect.center.y + halfH > 0.0f && rect.center.y - halfH < Camera::kReferenceHeight;
}

// The button a label speaks for: one on its own object or on its parent.
const Button* ButtonOf(const SceneObject& object) {
  if (const auto* button = object.GetComponent<Button>()) return button;
  return object.parent() != nullptr ? object.parent()->GetComponent<Button>() : nullptr;
}

bool TakesTapAtCentre(Scene& scene, const Widget& widget) {
  return widget.InteractableInHierarchy() &&
         InputRouter::HitTest(scene.root(), widget.WorldRect().center) == &widget;
}

class Collector {
 public:
  explicit Collector(Scene& scene) : scene_(scene), covers_(scene.drawList()) {}

  void Visit(const SceneObject& object) {
    if (!object.activeSelf()) return;
    const float alpha = FadeGroup::AlphaAt(object);
    if (alpha > kVisibleAlpha) {
      for (const auto& component : object.components()) {
        if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
          AddLabel(object, *label, alpha);
        } else if (const auto* input = dynamic_cast<const TextInput*>(component.get())) {
          AddInput(*input, alpha);
        } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
          AddNamedButton(*button);
        }
      }
    }
    // A group at 0 hides its subtree, but a child's own group cannot raise it back.
    if (alpha <= 0.0f) return;
    for (int i = 0; i < object.childCount(); ++i) Visit(*object.child(i));
  }

  std::vector<ScreenElement> Take() { return std::move(elements_); }

 private:
  // How much of what the last frame drew at `order` over `box` shows through what lies above
  // it; all of it when that frame did not draw it.
  float Uncovered(std::optional<size_t> order, const Rect& box) const {
    return order ? covers_.Transmission(*order, box) : 1.0f;
  }

  void AddLabel(const SceneObject& object, const TextLabel& label, float alpha) {
    if (label.text().empty() || !OnScreen(label.WorldRect())) return;
    const float seen =
        alpha * label.color.a * Uncovered(covers_.TextAt(label.DrawnText().data()), label.WorldRect());
    if (seen <= kVisibleAlpha) return;
    ScreenElement element;
    // As a reader sees it: readings and break marks are drawing, not words.
    element.text = label.literal ? label.text() : PlainText(label.text());
    if (const Button* button = ButtonOf(object)) {
      element.kind = ScreenElement::Kind::Button;
      element.box = button->WorldRect();
      element.object = &button->gameObject();
      element.pressable = TakesTapAtCentre(scene_, *button);
      element.state = button->spokenState;
    } else {
      element.box = label.WorldRect();
      element.announced = label.announced;
    }
    elements_.push_back(std::move(element));
  }

  void AddNamedButton(const Button& button) {
    if (button.spokenName.empty() || !OnScreen(button.WorldRect())) return;
    ScreenElement element;
    element.kind = ScreenElement::Kind::Button;
    element.text = button.spokenName;
    element.box = button.WorldRect();
    element.object = &button.gameObject();
    element.pressable = TakesTapAtCentre(scene_, button);
    elements_.push_back(std::move(element));
  }

  void AddInput(const TextInput& input, float alpha) {
    if (!OnScreen(input.WorldRect())) return;
    const Rect field = input.WorldRect();
    if (alpha * Uncovered(covers_.ShapeAt(field), field) <= kVisibleAlpha) return;
    ScreenElement element;
    element.kind = ScreenElement::Kind::Input;
    element.placeholder = input.text().empty() && !input.placeholder.empty();
    element.text = element.placeholder ? input.placeholder : input.text();
    element.box = input.WorldRect();
    element.object = &input.gameObject();
    element.pressable = TakesTapAtCentre(scene_, input);
    element.focused = input.focused();
    elements_.push_back(std::move(element));
  }

  Scene& scene_;
  const DrawnCovers covers_;
  std::vector<ScreenElement> elements_;
};

float CentreY(const ScreenElement& element) { return element.box.center.y; }

}  // namespace

const char* KindName(ScreenElement::Kind kind) {
  switch (kind) {
    case ScreenElement::Kind::Label:
      return "label";
    case ScreenElement::Kind::Button:
      return "button";
    case ScreenElement::Kind::Input:
      return "input";
  }
  return "label";
}

std::vector<ScreenElement> ReadScreen(Scene& scene) {
  Collector collector(scene);
  collector.Visit(scene.root());
  std::vector<ScreenElement> elements = collector.Take();
  // Top to bottom (the engine's y grows upwards), then each row left to right.
  std::stable_sort(
      elements.begin(), elements.end(),
      [](const ScreenElement& a, const ScreenElement& b) { return CentreY(a) > CentreY(b); });
  for (auto row = elements.begin(); row != elements.end();) {
    const float rowHeight = CentreY(*row);
    auto end = std::find_if(row, elements.end(), [&](const ScreenElement& element) {
      return rowHeight - CentreY(element) > kRowTolerance;
    });
    std::stable_sort(row, end, [](const ScreenElement& a, const ScreenElement& b) {
      return a.box.center.x < b.box.center.x;
    });
    row = end;
  }
  return elements;
}

}  // namespace zorvella
