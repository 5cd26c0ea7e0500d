#pragma once

#include <string>

#include "platform/Math.h"

namespace zorvella {

class SceneObject;

// The panel "lesson" of the review, whose problems come from any open lesson.
inline constexpr int kReviewPanel = -1;

// One problem panel of lesson `lesson` (0 to 13, or kReviewPanel), laid out like a drill sheet in
// `box`: the instruction on top, the rows right-aligned in a column, a rule, and the current answer
// under it; a multiplication or a division (lessons 7 to 13) on one line instead. The panel
// carries the lesson's problem behaviour and its own FadeGroup.
SceneObject& BuildProblemPanel(SceneObject& parent, std::string name, int lesson, const Rect& box);

}  // namespace zorvella
