#pragma once

namespace zorvella {

struct DesktopOptions;

// Steps the real scene on the desktop services for options.frames frames of 1/60 s without a
// window, then, when asked, draws the last frame with the software renderer at the reference
// size and saves it as a PNG. Returns the process exit code.
int RunHeadless(const DesktopOptions& options);

}  // namespace zorvella
