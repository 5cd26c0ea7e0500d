#include "hosts/automate/QueuedFrames.h"

#include "platform/Camera.h"

namespace zorvella {

void QueuedFrames::QueuePointer(const Camera& camera, int finger, PointerAction action,
                                Vector2 position) {
  pointers_.push_back({finger, action, camera.WorldToScreenPoint({position.x, position.y, 0})});
}

void QueuedFrames::Clear() {
  pointers_.clear();
  text_.clear();
  textSamples_.clear();
}

FrameInput QueuedFrames::Next() {
  // Made once every string is in place, since the samples point into them.
  textSamples_.clear();
  for (const std::string& text : text_) textSamples_.push_back({TextAction::Commit, text});
  FrameInput input;
  input.screenSize = screenSize_;
  input.pointers = pointers_;
  input.text = textSamples_;
  return input;
}

}  // namespace zorvella
