#pragma once

#include <string>

#include "pages/FigureBeads.h"
#include "pages/LessonContent.h"
#include "platform/Math.h"

namespace zorvella {

// A lesson's explanation pages as one self-contained HTML document: the texts, and each figure
// as inline SVG drawn from the same shapes as the figures in the application. Nothing is loaded
// from anywhere (no scripts, fonts, images or links), and the style keeps each page together on
// paper, so a teacher can print it or read it offline.
std::string LessonHtml(const LessonContent& content, int lessonIndex, bool japanese,
                       Color boardColor);

// One figure as an <svg> element, `width` CSS pixels wide.
std::string FigureSvg(const FigureBeads& beads, Color boardColor, int width);

// Text made safe inside HTML elements and attribute values.
std::string EscapeHtml(std::string_view text);
// A marked text (see platform/TextLayout.h) as HTML: readings as <ruby>, break marks as <wbr>.
std::string MarkedHtml(std::string_view text);

}  // namespace zorvella
