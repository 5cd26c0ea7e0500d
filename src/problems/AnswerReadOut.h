#pragma once

namespace zorvella {

class Component;
class FadeGroup;
class SceneObject;
class Soroban;
class TextLabel;

// The answer label of a problem panel, showing the board's value (read at its unit rod) as the
// current answer. Bound
// once when the panel starts; followed every frame step.
class AnswerReadOut {
 public:
  // Looks up the panel's own group and the answer label, and logs a warning on the panel for
  // the board or either label that is missing; the panel goes on without them.
  void Bind(const Component& panel, const Soroban* board, const SceneObject* problemText,
            const SceneObject* answerText);

  // Copies the board's value to the answer label while the panel's group is interactable (a
  // panel without a group always follows). Allocates nothing once the label has grown to the
  // value's width.
  void Follow(const Soroban* board) const;

 private:
  const FadeGroup* group_ = nullptr;
  TextLabel* label_ = nullptr;
};

}  // namespace zorvella
