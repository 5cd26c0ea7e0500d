#pragma once

namespace zorvella {

// What one window asks of another whose class it cannot know: the review dialog brings the
// title window back when it closes, though the title lives in a layer above it.
class WindowLink {
 public:
  virtual ~WindowLink() = default;
  virtual void EnableWindow() = 0;
};

}  // namespace zorvella
