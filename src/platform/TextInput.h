#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/DrawList.h"
#include "platform/Event.h"
#include "platform/Widget.h"

namespace zorvella {

// A single-line text entry. Frame by frame:
//
//   input                                   effect                        notifies
//   a tap on it (down and up on it)         focused                       -
//   Commit text, while focused              appended, within the limit    onValueChanged
//   Composition text (an IME at work)       shown after the text only     -
//   Backspace                               last character removed        onValueChanged
//   Submit, or a touch beginning elsewhere  focus lost                    onEndEdit
//
// While focused, a caret after the text blinks: shown for kCaretBlinkSeconds, hidden as long,
// and shown again at once by every edit so that it never vanishes while one types.
// The limit counts UTF-16 units, as phone text fields do; 0 is no limit. Only what a line can
// hold and show again as it was typed is taken: control characters (line breaks among them),
// U+FFFE, U+FFFF and malformed bytes are left out.
class TextInput : public Widget {
 public:
  static constexpr float kCaretBlinkSeconds = 0.5f;

  TextInput() { touchTarget = true; }
  ~TextInput() override;

  bool interactable = true;
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  float fontSize = 32.0f;
  Color textColor{0.1f, 0.1f, 0.1f, 1.0f};
  Color backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color focusColor{0.30f, 0.55f, 0.90f, 1.0f};
  std::string placeholder;
  Color placeholderColor{0.55f, 0.55f, 0.55f, 1.0f};

  const std::string& text() const { return text_; }
  // Cut to the limit; notifies when the text changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  const std::string& composition() const { return composition_; }

  bool focused() const { return focused_; }
  // Whether the caret is drawn this frame.
  bool caretVisible() const { return focused_ && caretTime_ < kCaretBlinkSeconds; }
  void Focus();
  // Loses focus and reports the end of editing; nothing when not focused.
  void EndEdit();
  // The first focused input of the active objects at and below `root`, or null. Hosts ask this
  // every frame; while no input anywhere is focused it answers without walking the tree.
  static TextInput* FocusedIn(const SceneObject& root);

  bool IsInteractable() const override { return interactable; }
  void OnPointerClick(const PointerEventData& data) override;
  void Update(float dt) override;
  void Draw(DrawContext& context) const override;

 private:
  // Stores `text` cut to the limit; whether it changed.
  bool Assign(std::string_view text);
  void Append(std::string_view text);
  void RefreshDisplay();

  std::string text_;
  std::string composition_;
  std::string display_;  // text and composition, as drawn
  bool focused_ = false;
  float caretTime_ = 0.0f;  // since the caret last appeared, within one blink period

  // How many inputs are focused, in every scene.
  static std::atomic<int> focusedCount_;
};

}  // namespace zorvella
