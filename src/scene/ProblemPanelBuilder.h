#pragma once

#include <string>

#include "platform/Math.h"

namespace zorvella {

class SceneObject;

// One problem panel of lesson `lesson` (0 to 6), laid out like a drill sheet in `box`: the
// instruction on top, the rows right-aligned in a column, a rule, and the current answer under
// it. The panel carries the lesson's problem behaviour and its own FadeGroup.
SceneObject& BuildProblemPanel(SceneObject& parent, std::string name, int lesson, const Rect& box);

}  // namespace zorvella
