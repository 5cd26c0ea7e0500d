#pragma once

#include <vector>

#include "platform/Math.h"

namespace zorvella {

class SceneObject;

// A result card's details (ResultDetails on `card`): a tap target on each slot, the count of
// right answers in `countBox`, and a details card over the card's lower part with the
// problem, the answers, "Show me" and the replay's phrase; the replay works `board`.
void BuildResultDetails(SceneObject& card, const std::vector<SceneObject*>& slots,
                        SceneObject& notice, SceneObject& board, const Rect& countBox);

}  // namespace zorvella
