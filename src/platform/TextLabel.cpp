#include "platform/TextLabel.h"

#include <charconv>
#include <cmath>

namespace zorvella {

void TextLabel::SetNumber(long long value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text_.assign(digits, result.ptr);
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
  command.text = text_;
  if (minusSign) {
    if (drawnFrom_ != text_) {
      drawnFrom_ = text_;
      drawn_.clear();
      for (const char c : text_) {
        if (c == '-') {
          drawn_ += "\u2212";
        } else {
          drawn_ += c;
        }
      }
    }
    command.text = drawn_;
  }
  command.fontSize = fontSize * std::fabs(transform().lossyScale().y);
  command.align = align;
  command.verticalAlign = verticalAlign;
  command.wrap = wrap;
  command.marks = literal            ? TextMarks::Literal
                  : context.readings ? TextMarks::Readings
                                     : TextMarks::Bases;
}

}  // namespace zorvella
