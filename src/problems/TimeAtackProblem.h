#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "problems/AnswerReadOut.h"
#include "problems/Number.h"

namespace zorvella {

class Soroban;

// The problem of one step of a time-attack run: five rows of a fixed number of digits, shown
// one per line, with the board's value shown as the current answer while the panel is
// interactable. No hints and no language-dependent text.
class TimeAtackProblem : public Component {
 public:
  SceneObject* ProblemText = nullptr;  // set in the scene: the label showing the rows
  SceneObject* AnswerText = nullptr;   // set in the scene: the label of the current answer
  int32_t ExpectedAnswerValue = 0;
  int32_t AnswerValue = 0;

  // A new problem of five `digit`-digit rows (1, 2 or 3); the stored answer goes back to 0.
  void Create(int digit);
  void SetAnswer(int val) { AnswerValue = val; }
  bool GetResult() const { return ExpectedAnswerValue == AnswerValue; }
  // The rows of the problem on the panel, for what they take of the learner.
  const std::vector<LessonProblem::Number>& ProblemRows() const { return rows_; }

  void Start() override;
  void Update(float dt) override;

 private:
  SceneObject* _soroban = nullptr;
  const Soroban* _sorobanScr = nullptr;
  AnswerReadOut readOut_;
  std::vector<LessonProblem::Number> rows_;
};

}  // namespace zorvella
