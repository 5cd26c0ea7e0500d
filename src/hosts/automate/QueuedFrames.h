#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace zorvella {

class Camera;

// The fingers and text an automation host queues for its application, delivered by the frames
// it steps at 60 a second: the first frame gets everything queued, the rest nothing.
class QueuedFrames {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // `position` in reference units, turned into the camera's pixels as a device reports them.
  void QueuePointer(const Camera& camera, int finger, PointerAction action, Vector2 position);
  void QueueText(std::string_view text) { text_.emplace_back(text); }
  // The drawable size the frames are stepped at: the reference size unless a window says so.
  void SetScreenSize(Vector2 pixels) { screenSize_ = pixels; }
  void Clear();

  // Calls step(input, kFrameSeconds) `frames` times.
  template <class StepFn>
  void Step(int frames, StepFn&& step) {
    for (int frame = 0; frame < frames; ++frame) {
      step(Next(), kFrameSeconds);
      Clear();
    }
  }

 private:
  // The input of everything queued; the text samples point into the queued strings.
  FrameInput Next();

  std::vector<PointerSample> pointers_;
  std::vector<std::string> text_;
  std::vector<TextSample> textSamples_;
  Vector2 screenSize_ = FrameInput{}.screenSize;
};

}  // namespace zorvella
