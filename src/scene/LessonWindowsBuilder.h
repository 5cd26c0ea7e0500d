#pragma once

#include <functional>

namespace zorvella {

class LabelButton;
class SceneObject;
struct SceneContext;

// What the lesson menu binds to a practice or test window.
struct DrillObjects {
  std::function<void()> open;  // EnableWindow of the window
  LabelButton* finishButton = nullptr;
  // A test's "Next lesson", shown after a pass; its own tap leaves the test.
  LabelButton* nextLessonButton = nullptr;
  // A lesson practice's "Take the test", shown after a perfect series once the test is open;
  // its own tap leaves the practice.
  LabelButton* takeTestButton = nullptr;
};

// The practice window of lesson `lesson` (0 to 6), "Practice<n>": five problem panels, the
// result window with five slots, and the buttons; hints go to the shared bubble `hintBubble`.
DrillObjects BuildPractice(SceneObject& parent, const SceneContext& context, int lesson,
                           SceneObject& hintBubble);
// The review, "Review": a practice of five problems on the techniques known least, drawn from
// the open lessons.
DrillObjects BuildReview(SceneObject& parent, const SceneContext& context, SceneObject& hintBubble);
// Hidden beads, "HiddenBeads": the review's problems on a board that fades from sight as the
// learner succeeds, with "BoardVeil" over the board.
DrillObjects BuildHiddenBeads(SceneObject& parent, const SceneContext& context,
                              SceneObject& hintBubble);
// The test window of lesson `lesson`, "Test<n>": ten problem panels and ten result slots.
DrillObjects BuildTest(SceneObject& parent, const SceneContext& context, int lesson);

// Where a practice's hint bubble stands: under the number to set (lesson 1), or beside the rows
// to add up (every other lesson and the review).
enum class HintPlace { UnderNumber, BesideRows };
// The hint bubble the practices of one place share, drawn above them: "HintBubble" under the
// number, "RowHintBubble" beside the rows.
SceneObject& BuildHintBubble(SceneObject& parent, HintPlace place);

}  // namespace zorvella
