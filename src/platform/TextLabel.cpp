/*
 * Keeps a text and derives from it, on demand, the string that is drawn. Setters only mark the
 * annotation stale; DrawnText, reached from Draw, rebuilds it and then the minus-sign copy. Both
 * caches are mutable so that the const drawing path can fill them.
 */
#include "platform/TextLabel.h"

#include <charconv>
#include <cmath>

#include "platform/TextAnnotation.h"

namespace zorvella {

void TextLabel::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  annotationStale_ = true;
}

void TextLabel::SetReadingsAsWritten(bool asWritten) {
  readingsAsWritten_ = asWritten;
  annotationStale_ = true;
}

void TextLabel::SetNumber(long long value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  // to_chars writes no terminator, so the length comes from its end pointer. The longest value
  // takes 20 characters, sign included, so the buffer cannot run out.
  SetText(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

std::string_view TextLabel::DrawnText() const {
  if (annotationStale_) {
    AnnotateText(text_, readingsAsWritten_ ? TextReadings::AsWritten : TextReadings::Added,
                 annotated_);
    annotationStale_ = false;
  }
  // An empty annotated_ means nothing was added, so the text itself is drawn.
  const std::string& source = literal || annotated_.empty() ? text_ : annotated_;
  if (!minusSign) return source;
  // Comparing with the source used last also catches a change of `literal` or of the readings, not
  // just of the text.
  if (drawnFrom_ != source) {
    drawnFrom_ = source;
    drawn_.clear();
    // Going byte by byte is enough, as no byte of a multi-byte UTF-8 character equals '-'.
    for (const char c : source) {
      if (c == '-') {
        drawn_ += "\u2212";
      } else {
        drawn_ += c;
      }
    }
  }
  return drawn_;
}

void TextLabel::Draw(DrawContext& context) const {
  if (text_.empty()) return;
  DrawCommand& command = context.list.Add(DrawKind::Text);
  command.box = WorldRect();
  if (Dimmed() && dimmedColor.a > 0.0f) {
    command.color = dimmedColor.WithAlpha(dimmedColor.a * context.alpha);
  } else {
    command.color = color.WithAlpha(color.a * DrawAlpha(context.alpha));
  }
  command.text = DrawnText();
  // The sign is dropped so that a mirrored label keeps a positive size: 32 at a y scale of -0.5
  // gives 16.
  command.fontSize = fontSize * std::fabs(transform().lossyScale().y);
  command.align = align;
  command.verticalAlign = verticalAlign;
  command.wrap = wrap;
  command.marks = literal            ? TextMarks::Literal
                  : context.readings ? TextMarks::Readings
                                     : TextMarks::Bases;
}

}  // namespace zorvella
