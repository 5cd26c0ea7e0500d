#pragma once

#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Input.h"

namespace zorvella {

// The notice a window user gets when a save file cannot be written (a full disk, a read-only or
// vanished folder, a file-size limit): once per run, in the language in use, over the top of
// the screen, saying what will not be kept. It goes at the first touch or after a while; the
// log keeps the reasons.
class SaveFailureNotice {
 public:
  static constexpr float kShownSeconds = 10.0f;

  explicit SaveFailureNotice(bool japanese) : japanese_(japanese) {}

  // Called after each frame's step with the save files whose last write failed (by path).
  void Update(const std::vector<std::string>& unsaved, const FrameInput& input, float dt);
  bool showing() const { return showing_; }
  const std::string& text() const { return text_; }
  // Draws the notice over whatever `list` holds.
  void AppendTo(DrawList& list) const;

  // The notice for these unsaved files, in one language.
  static std::string TextFor(const std::vector<std::string>& unsaved, bool japanese);

 private:
  bool japanese_;
  bool told_ = false;
  bool showing_ = false;
  float shownFor_ = 0.0f;
  std::string text_;
};

}  // namespace zorvella
