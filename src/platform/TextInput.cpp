/*
 * Edits one line of text and draws it with its caret. New text, set from code or typed, goes
 * through Printable and the UTF-16 limit before it reaches text_; display_ is then rebuilt from
 * text_ and composition_, and Draw reads only that. Update handles a frame in order: touches that
 * end editing, then interactability, then the frame's text samples. Listeners are invoked after
 * the state is settled, since they may call back into the input. focusedCount_ must follow every
 * change of focused_, because FocusedIn trusts a zero.
 */
#include "platform/TextInput.h"

#include "platform/InputRouter.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TouchList.h"
#include "platform/Utf8.h"

namespace zorvella {

namespace {

// A line of text as it can be kept and shown again exactly: no control characters (a line
// break, a tab, an escape), none of the two code points XML cannot hold, nothing malformed.
std::string Printable(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    // DecodeUtf8 moves `at` forward, and the loop has no step of its own, so the `continue` below
    // relies on that for malformed bytes too.
    const std::optional<char32_t> c = DecodeUtf8(text, at);
    // The second range drops U+007F to U+009F; U+00A0 is the first kept again.
    if (!c || *c < 0x20 || (*c >= 0x7F && *c < 0xA0) || *c == 0xFFFE || *c == 0xFFFF) continue;
    AppendUtf8(kept, *c);
  }
  return kept;
}

}  // namespace

std::atomic<int> TextInput::focusedCount_{0};

TextInput::~TextInput() {
  // An input destroyed while focused would otherwise leave the count above zero, and FocusedIn
  // would walk the tree for nothing from then on.
  if (focused_) --focusedCount_;
}

bool TextInput::Assign(std::string_view typed) {
  const std::string printable = Printable(typed);
  std::string_view text = printable;
  if (characterLimit > 0) {
    text = text.substr(0, PrefixWithinUtf16Units(text, static_cast<size_t>(characterLimit)));
  }
  // Compared after filtering and cutting, so a text that differs only in what is dropped counts as
  // unchanged and notifies nobody.
  if (text == text_) return false;
  text_.assign(text);
  RefreshDisplay();
  return true;
}

void TextInput::SetText(std::string_view text) {
  if (Assign(text)) onValueChanged.Invoke(text_);
}

void TextInput::SetTextWithoutNotify(std::string_view text) { Assign(text); }

void TextInput::Focus() {
  if (!InteractableInHierarchy()) return;
  // Focusing again restarts the caret but must not count the input twice, as EndEdit takes off
  // only one.
  if (!focused_) ++focusedCount_;
  focused_ = true;
  caretTime_ = 0.0f;
}

TextInput* TextInput::FocusedIn(const SceneObject& root) {
  // The count only allows skipping the walk; the answer comes from each input's own flag. An
  // inactive object hides its whole subtree.
  if (focusedCount_.load(std::memory_order_relaxed) == 0 || !root.activeSelf()) return nullptr;
  if (auto* input = root.GetComponent<TextInput>(); input != nullptr && input->focused()) {
    return input;
  }
  for (int i = 0; i < root.childCount(); ++i) {
    if (TextInput* found = FocusedIn(*root.child(i))) return found;
  }
  return nullptr;
}

void TextInput::EndEdit() {
  if (!focused_) return;
  // Focus is given up before the listeners run, so one that calls EndEdit again returns at once.
  // An unfinished composition is dropped and never reaches text_.
  focused_ = false;
  --focusedCount_;
  composition_.clear();
  RefreshDisplay();
  onEndEdit.Invoke(text_);
}

void TextInput::OnPointerClick(const PointerEventData&) { Focus(); }

void TextInput::Append(std::string_view typed) {
  const std::string printable = Printable(typed);
  std::string_view text = printable;
  // In bytes, which is enough: a code point never takes fewer bytes in UTF-8 than units in UTF-16.
  size_t room = text.size();  // no limit: every code point fits
  if (characterLimit > 0) {
    const size_t used = Utf16Length(text_);
    const auto limit = static_cast<size_t>(characterLimit);
    // With a limit of 5 and 3 units used, 2 remain. The text may already exceed a limit lowered
    // later, and the unsigned subtraction would then wrap to a huge room.
    room = used >= limit ? 0 : limit - used;
  }
  text = text.substr(0, PrefixWithinUtf16Units(text, room));
  if (text.empty()) return;
  text_.append(text);
  RefreshDisplay();
  onValueChanged.Invoke(text_);
}

void TextInput::Update(float dt) {
  if (!focused_) return;
  scene().KeepStepping();  // the caret blinks
  caretTime_ += dt;
  if (caretTime_ >= 2.0f * kCaretBlinkSeconds) caretTime_ -= 2.0f * kCaretBlinkSeconds;
  // A finger landing anywhere but here ends the editing, as tapping outside a field does.
  const TouchList& touches = scene().touches();
  for (const Touch& touch : touches.touches()) {
    if (touch.phase == TouchPhase::Began && scene().router().CapturedBy(touch.fingerId) != this) {
      EndEdit();
      return;
    }
  }
  if (!InteractableInHierarchy()) {
    EndEdit();
    return;
  }
  for (const TextSample& sample : scene().frameText()) {
    switch (sample.action) {
      case TextAction::Commit:
        // The composition is cleared and the display refreshed here because Append returns early
        // when nothing fits, which would leave the old composition showing.
        composition_.clear();
        RefreshDisplay();
        Append(sample.text);
        break;
      case TextAction::Composition:
        composition_.assign(sample.text);
        RefreshDisplay();
        break;
      case TextAction::Backspace:
        if (!text_.empty()) {
          PopLastCodePoint(text_);
          RefreshDisplay();
          onValueChanged.Invoke(text_);
        }
        break;
      case TextAction::Submit:
        EndEdit();
        // Samples after a Submit in the same frame are not applied.
        return;
    }
    if (!focused_) return;  // a listener may have ended the editing
  }
}

void TextInput::RefreshDisplay() {
  caretTime_ = 0.0f;
  display_.assign(text_);
  display_.append(composition_);
}

void TextInput::Draw(DrawContext& context) const {
  const Rect box = WorldRect();
  DrawCommand& background = context.list.Add(DrawKind::RoundedRect);
  background.box = box;
  background.radius = 8.0f;
  background.color = backgroundColor.WithAlpha(backgroundColor.a * context.alpha);

  // An underline that lights while the field has focus.
  DrawCommand& underline = context.list.Add(DrawKind::Line);
  // y grows upwards: a box 60 high centred at y 100 has its underline at 72.
  const float bottom = box.center.y - box.size.y * 0.5f + 2.0f;
  underline.from = {box.center.x - box.size.x * 0.5f + 8.0f, bottom};
  underline.to = {box.center.x + box.size.x * 0.5f - 8.0f, bottom};
  underline.thickness = focused_ ? 4.0f : 2.0f;
  const Color line = focused_ ? focusColor : placeholderColor;
  underline.color = line.WithAlpha(line.a * context.alpha);

  const bool empty = display_.empty();
  // When focused, the label is added even with no text, because it carries the caret.
  if (empty && !focused_ && placeholder.empty()) return;
  // Focused, an empty field shows only its caret.
  const bool showPlaceholder = empty && !focused_;
  DrawCommand& label = context.list.Add(DrawKind::Text);
  label.box = {box.center, {box.size.x - 24.0f, box.size.y}};
  label.text = showPlaceholder ? std::string_view(placeholder) : std::string_view(display_);
  label.caret = caretVisible();
  const Color ink = showPlaceholder ? placeholderColor : textColor;
  label.color = ink.WithAlpha(ink.a * context.alpha);
  label.fontSize = fontSize;
  label.align = HorizontalAlign::Left;
  label.wrap = false;
}

}  // namespace zorvella
