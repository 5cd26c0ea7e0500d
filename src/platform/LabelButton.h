#pragma once

#include <string>
#include <string_view>

#include "platform/Button.h"

namespace zorvella {

class TextLabel;

// A ready-made button with a caption. The caption is set, then the button refreshed, as the
// windows do when they change language:
//   button.SetCaption("Start");
//   button.Refresh();
// The caption is drawn by a TextLabel on the child "Caption" (made when first needed, the
// size of the button less `captionLeft` on its left). A label is no touch target, so the caption
// never takes the button's taps.
class LabelButton : public Button {
 public:
  // Room kept clear at the left of the caption, for a picture of the button's own (a check box).
  float captionLeft = 0.0f;

  void SetCaption(std::string_view caption) { caption_.assign(caption); }
  const std::string& caption() const { return caption_; }
  // Shows the caption set last.
  void Refresh();
  TextLabel& label();

  // Shows the caption the scene gave it.
  void Awake() override { Refresh(); }

 private:
  std::string caption_;
  TextLabel* label_ = nullptr;
};

}  // namespace zorvella
