#include "hosts/web/TextInputOverlay.h"

#include <emscripten/emscripten.h>

#include "platform/SceneObject.h"
#include "platform/TextInput.h"

namespace zorvella {
namespace {

// clang-format off
// `text` is null when the input's text is the one handed over last.
EM_JS(void, ShowInput,
      (float left, float top, float width, float height, float fontPixels, int limit,
       const char* text),
      {
        Module.zvPage.showInput(left, top, width, height, fontPixels, limit,
                                text ? UTF8ToString(text) : null);
      });
EM_JS(void, HideInput, (), { Module.zvPage.hideInput(); });
// clang-format on

}  // namespace

void TextInputOverlay::Sync(const SceneObject& root, const ScreenMapping& map) {
  TextInput* focused = TextInput::FocusedIn(root);
  if (focused == nullptr) {
    if (shown_ != nullptr) HideInput();
    shown_ = nullptr;
    return;
  }
  const ScreenMapping::Box box = map(focused->WorldRect());
  // The text crosses to the page only when the field is shown and when it changed since.
  const bool textChanged = focused != shown_ || focused->text() != handedText_;
  if (textChanged) handedText_ = focused->text();
  // Shown again every frame it stays focused: the page moves it only when the box moved.
  ShowInput(box.topLeft.x, box.topLeft.y, box.size.x, box.size.y, focused->fontSize * map.scale,
            focused->characterLimit, textChanged ? handedText_.c_str() : nullptr);
  shown_ = focused;
}

const char* TextInputOverlay::Changed(const char* text) {
  if (shown_ == nullptr) return "";
  shown_->SetText(text);
  handedText_ = shown_->text();
  return handedText_.c_str();
}

void TextInputOverlay::Ended() {
  if (shown_ != nullptr) shown_->EndEdit();
}

}  // namespace zorvella
