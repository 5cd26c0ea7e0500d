#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>

#include "hosts/desktop/CommandLine.h"

namespace zorvella {

class DesktopRuntime;
class FrameSnapshot;
class InputTranslator;
class WindowKeyboard;

// The windowed application: a resizable portrait window, the frame loop paced at the display's
// refresh rate, and a frame presented only when its drawing differs from the last one, so an
// untouched screen costs next to nothing. Between frames the loop sleeps in SDL's event wait.
class DesktopApp {
 public:
  explicit DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

  // Runs until the window is closed or the application quits; returns the exit code.
  int Run();

 private:
  struct Window;

  int Loop(Window& window, DesktopRuntime& runtime);
  // Handles one event; returns false when the application should stop.
  bool Handle(const SDL_Event& event, Window& window, InputTranslator& input, WindowKeyboard& keys,
              FrameSnapshot& snapshot);
  // The frame period of the window's display, in performance-counter ticks.
  static uint64_t FramePeriod(SDL_Window* window);

  DesktopOptions options_;
};

}  // namespace zorvella
