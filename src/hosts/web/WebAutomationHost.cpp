#include "hosts/web/WebAutomationHost.h"

#include "hosts/web/WebApp.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

const std::string& WebAutomationHost::Execute(std::string_view line) {
  answer_ = automation_.Execute(line);
  return answer_;
}

Scene& WebAutomationHost::scene() { return app_.scene(); }

void WebAutomationHost::QueuePointer(int finger, PointerAction action, Vector2 position) {
  pointers_.push_back(
      {finger, action, app_.scene().camera().WorldToScreenPoint({position.x, position.y, 0})});
}

void WebAutomationHost::QueueText(std::string_view text) { text_.emplace_back(text); }

void WebAutomationHost::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The samples point into the strings, so they are made once every string is in place.
    textSamples_.clear();
    for (const std::string& text : text_) textSamples_.push_back({TextAction::Commit, text});
    FrameInput input;
    input.pointers = pointers_;
    input.text = textSamples_;
    app_.Step(input, kFrameSeconds);
    pointers_.clear();
    text_.clear();
  }
}

void WebAutomationHost::Restart() {
  pointers_.clear();
  text_.clear();
  app_.Restart();
}

std::string WebAutomationHost::SaveScreenshot(const std::string&) {
  return "the browser saves no files: shots are not supported";
}

bool WebAutomationHost::quitRequested() const { return app_.quitRequested(); }

}  // namespace zorvella
