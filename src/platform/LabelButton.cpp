/*
 * Finds or makes the button's caption label on first use and keeps the pointer; each refresh then
 * refits and refills it.
 */
#include "platform/LabelButton.h"

#include "platform/TextLabel.h"
#include "platform/Transform.h"

namespace zorvella {

void LabelButton::Refresh() {
  TextLabel& caption = label();
  caption.size = {size.x - captionLeft, size.y};
  // Half the margin keeps the right edges level: 200 wide less 40 spans -60 to 100.
  caption.transform().SetLocalPosition({captionLeft * 0.5f, 0.0f, 0.0f});
  caption.SetText(caption_);
}

TextLabel& LabelButton::label() {
  if (label_ == nullptr) {
    SceneObject* child = gameObject().Find("Caption");
    if (child == nullptr) child = &gameObject().AddChild("Caption");
    label_ = child->GetComponent<TextLabel>();
    // A label already on the child keeps its own wrap setting.
    if (label_ == nullptr) {
      label_ = &child->AddComponent<TextLabel>();
      label_->size = size;
      label_->wrap = false;
    }
    label_->dimmedWith = this;
  }
  return *label_;
}

}  // namespace zorvella
