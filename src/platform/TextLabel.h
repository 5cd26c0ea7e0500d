#pragma once

#include <string>
#include <string_view>

#include "platform/DrawList.h"
#include "platform/Widget.h"

namespace zorvella {

// A text element. Setting the text reuses the label's storage, so a read-out that rewrites a
// number every frame allocates nothing once the string has grown to its width. Each text is
// annotated for the layout once, when it is first drawn (readings over kanji, breaks between
// phrases: see TextAnnotation.h); text() stays as it was set.
class TextLabel : public Widget {
 public:
  float fontSize = 32.0f;
  Color color{0.1f, 0.1f, 0.1f, 1.0f};
  // Drawn instead, unfaded, while its button cannot be pressed, where a faded `color` would
  // not stand out from the faded button (white on a pale accent); none while its alpha is 0.
  Color dimmedColor{0.0f, 0.0f, 0.0f, 0.0f};
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  // Draws each "-" as the minus sign U+2212, as printed sums are; text() stays as it was set.
  bool minusSign = false;
  // Drawn as written, without reading marks: for what a person typed (a name).
  bool literal = false;
  // Said aloud by a screen reader as it appears or changes (the coach's phrase, a result).
  bool announced = false;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // Writes the decimal digits of `value`, "-" first when negative.
  void SetNumber(long long value);
  // The text as Draw hands it to the host: annotated, and with minus signs when asked.
  std::string_view DrawnText() const;
  // The text's readings stand only where its writer put them; none are added. For the pages,
  // which give a word its reading where it is first used on the page.
  void SetReadingsAsWritten(bool asWritten);

  void Draw(DrawContext& context) const override;

 private:
  std::string text_;
  bool readingsAsWritten_ = false;
  // The text with the layout's own marks, empty when it adds none; made again only when the
  // text changes.
  mutable std::string annotated_;
  mutable bool annotationStale_ = false;
  // The text as drawn with minus signs, made again only when the text changes.
  mutable std::string drawn_;
  mutable std::string drawnFrom_;
};

}  // namespace zorvella
