#pragma once

#include <string>
#include <string_view>

#include "platform/Input.h"
#include "platform/Math.h"

namespace zorvella {

class Scene;

// What a host offers the automation driver: the scene it runs, and a finger, a keyboard and a
// clock to work it with. Every host that takes automation commands implements it (the
// headless host for tests, the desktop's windowless run, the browser build).
//
// Pointer samples and text are queued and delivered by the next Step, as a host delivers the
// events it collected since the last frame.
class AutomationHost {
 public:
  virtual ~AutomationHost() = default;

  // The scene running now; a Restart replaces it.
  virtual Scene& scene() = 0;
  // A sample of `finger` at `position`, in reference units of the engine (origin bottom-left,
  // y up).
  virtual void QueuePointer(int finger, PointerAction action, Vector2 position) = 0;
  // Text committed to the focused text input.
  virtual void QueueText(std::string_view text) = 0;
  // Steps `frames` frames of 1/60 s.
  virtual void Step(int frames) = 0;
  // Starts the application again on the same data folder.
  virtual void Restart() = 0;
  // Saves what the last frame drew as a PNG at `path`; empty on success, else why it failed
  // (a host without an offscreen renderer says that shots are not supported).
  virtual std::string SaveScreenshot(const std::string& path) = 0;
  // The notice the host shows over the scene now (a save that failed), or nothing.
  virtual std::string notice() const { return {}; }
  // Whether the application asked to quit (its Exit button).
  virtual bool quitRequested() const = 0;
};

}  // namespace zorvella
