#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"

namespace zorvella {

class Material;
class SceneObject;

// Builds the explanation pages of one lesson (index 0 to 13) in one language as children
// "Page0", "Page1", ... of `window`, in reading order, each laid out in `area` (reference
// units) with its own FadeGroup so the pages can be shown one at a time; every page but the
// first starts hidden. A page holds its card, "Heading", "Counter" ("2 / 5"), "Text", its
// figures "Figure<j>" (an AbacusFigure drawn in `boardMaterial`, with "Caption") and, when it
// asks for one, "TryIt" with its check mark. When the lesson's content cannot be read, one page
// saying so is built and the error is logged.
std::vector<SceneObject*> BuildExplanationPages(SceneObject& window, int lessonIndex, bool japanese,
                                                Rect area, std::shared_ptr<Material> boardMaterial);

}  // namespace zorvella
