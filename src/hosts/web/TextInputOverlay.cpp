#include "hosts/web/TextInputOverlay.h"

#include <emscripten/emscripten.h>

#include "platform/SceneObject.h"
#include "platform/TextInput.h"

namespace zorvella {
namespace {

// clang-format off
EM_JS(void, ShowInput,
      (float left, float top, float width, float height, float fontPixels, int limit,
       const char* text),
      {
        Module.zvPage.showInput(left, top, width, height, fontPixels, limit, UTF8ToString(text));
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
  // Shown again every frame it stays focused: the page moves it only when the box moved.
  ShowInput(box.topLeft.x, box.topLeft.y, box.size.x, box.size.y, focused->fontSize * map.scale,
            focused->characterLimit, focused->text().c_str());
  shown_ = focused;
}

const char* TextInputOverlay::Changed(const char* text) {
  if (shown_ == nullptr) return "";
  shown_->SetText(text);
  return shown_->text().c_str();
}

void TextInputOverlay::Ended() {
  if (shown_ != nullptr) shown_->EndEdit();
}

}  // namespace zorvella
