#pragma once

#include <cstdint>

namespace zorvella {

class Scene;

// A fingerprint of what the automation's `screen` would list after the last frame: the texts
// that frame drew, where and how opaquely (in steps of the screen's visibility threshold),
// and where the keyboard's focus is. Two frames with the same fingerprint list the same
// screen, so a reader of the screen (the page's accessible tree) reads it again only when the
// fingerprint changes: a bead drag changes it only when the read-out does. Reads the draw list
// without allocating.
uint64_t ScreenSignature(const Scene& scene);

}  // namespace zorvella
