#pragma once

#include <vector>

namespace zorvella {

class ResultMaruBatsu;
class SceneObject;

// The results of a series and the reveal of their marks, which the practice and test result
// windows share: the marks are drawn strictly one after the other, each in kMarkSeconds; the
// next starts in the first step after the previous has finished, each with its right or wrong
// tone.
class MarkReveal {
 public:
  static constexpr float kMarkSeconds = 0.5f;

  std::vector<bool> Results;  // one per problem, in the order asked; true is right
  int _marubatsIndex = 0;     // the slot whose mark is being drawn
  bool isPreparingResult = false;

  // Empties the results and clears every mark of `slots`.
  void Clear(const std::vector<SceneObject*>& slots);
  void Add(bool result) { Results.push_back(result); }
  bool AllRight() const;
  // Starts drawing the first mark.
  void Begin(const std::vector<SceneObject*>& slots);
  // Moves the reveal on; true at the step where the last mark has finished.
  bool Step(const std::vector<SceneObject*>& slots);

 private:
  int MarkCount(const std::vector<SceneObject*>& slots) const;
  void StartMark(const std::vector<SceneObject*>& slots);
};

ResultMaruBatsu& MarkOf(const std::vector<SceneObject*>& slots, int slot);

}  // namespace zorvella
