#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"

namespace zorvella {

class Material;
class SceneObject;

// The explanation pages of lesson `lessonIndex` (0 to 6) in one language, built under `window`,
// each page an object with its own FadeGroup, laid out inside `area`. In reading order.
std::vector<SceneObject*> BuildExplanationPages(SceneObject& window, int lessonIndex, bool japanese,
                                                Rect area, std::shared_ptr<Material> boardMaterial);

}  // namespace zorvella
