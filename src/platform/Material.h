#pragma once

#include "platform/Math.h"

namespace zorvella {

// A colour shared by every renderer that uses it: changing it once recolours all of them, which
// is how a settings screen repaints a whole model at run time.
class Material {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace zorvella
