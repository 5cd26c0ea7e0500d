#pragma once

#include <string>

namespace zorvella {

class DesktopRuntime;
class DrawList;

// Draws `list` with the software renderer at the camera's screen size and saves it as a PNG at
// `path`. Returns an empty string on success, else why it failed; both are logged.
std::string SaveOffscreenShot(DesktopRuntime& runtime, const DrawList& list,
                              const std::string& path);

}  // namespace zorvella
