/*
 * Draws the right and wrong marks of a series one at a time. Begin starts the first slot's mark,
 * and each Step waits until the current mark stops processing before it starts the next. The
 * results must all be added before Begin, as the number of marks and the kind of each are read
 * from them.
 */
#include "lessons/MarkReveal.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/SceneRefs.h"
#include "lessons/ResultMaruBatsu.h"
#include "platform/SoundService.h"

namespace zorvella {

ResultMaruBatsu& MarkOf(const std::vector<SceneObject*>& slots, int slot) {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) {
    throw std::out_of_range("result slot " + std::to_string(slot) + " of " +
                            std::to_string(slots.size()));
  }
  return RequireComponent<ResultMaruBatsu>(slots[static_cast<size_t>(slot)], "ResultImage");
}

void MarkReveal::Clear(const std::vector<SceneObject*>& slots) {
  Results.clear();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) MarkOf(slots, i).InitImage();
}

// An empty series counts as all right, since all_of holds on an empty range.
bool MarkReveal::AllRight() const {
  return std::all_of(Results.begin(), Results.end(), [](bool right) { return right; });
}

int MarkReveal::MarkCount(const std::vector<SceneObject*>& slots) const {
  // A scene with fewer slots than problems shows the marks it has room for.
  return static_cast<int>(std::min(Results.size(), slots.size()));
}

void MarkReveal::Begin(const std::vector<SceneObject*>& slots) {
  isPreparingResult = true;
  _marubatsIndex = 0;
  StartMark(slots);
}

bool MarkReveal::Step(const std::vector<SceneObject*>& slots) {
  if (!isPreparingResult) return false;
  const int count = MarkCount(slots);
  // The count is tested first, so with no marks MarkOf is never asked for slot 0 and the reveal
  // ends at this step.
  if (_marubatsIndex < count && MarkOf(slots, _marubatsIndex).IsProcessing()) return false;
  ++_marubatsIndex;
  // With 3 marks the index goes 0, 1, 2, and the step that raises it to 3 reports the end.
  if (_marubatsIndex >= count) {
    isPreparingResult = false;
    return true;
  }
  StartMark(slots);
  return false;
}

void MarkReveal::StartMark(const std::vector<SceneObject*>& slots) {
  if (_marubatsIndex >= MarkCount(slots)) return;
  ResultMaruBatsu& mark = MarkOf(slots, _marubatsIndex);
  const bool right = Results[static_cast<size_t>(_marubatsIndex)];
  if (right) {
    mark.SetMaru(kMarkSeconds);
  } else {
    mark.SetBatsu(kMarkSeconds);
  }
  // Each answer is heard as its mark is drawn, one after the other.
  PlaySound(mark.services(), {right ? SoundCue::AnswerRight : SoundCue::AnswerWrong});
}

}  // namespace zorvella
