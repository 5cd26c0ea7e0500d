#pragma once

#include "platform/Math.h"

namespace zorvella {

class AutomationHost;

// A tap as a finger makes it, through the host's input path: down at `enginePoint` (reference
// units, y up), a frame, up, a frame.
void TapAt(AutomationHost& host, Vector2 enginePoint);

}  // namespace zorvella
