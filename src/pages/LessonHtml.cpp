/*
 * Writes a lesson as one HTML page with its style inline and its figures as SVG. LessonHtml walks
 * the pages in order and appends to a single string. Headings and texts go through MarkedHtml,
 * which escapes them and turns their marks into tags, and each figure goes through FigureSvg. That
 * takes the flat shapes and arrows of a FigureDrawing and writes them back to front, turning the
 * drawing's upward y into SVG's downward one.
 */
#include "pages/LessonHtml.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "abacus/BoardGeometry.h"
#include "pages/FigureDrawing.h"
#include "platform/TextLayout.h"

namespace zorvella {
namespace {

// The shading the board's bicone beads get, flattened to one colour per cone for paper.
constexpr float kUpperLight = 0.3f;
constexpr float kLowerShade = 0.7f;
// The flat edge's share of the bead's width: a bead 10 wide has a flat of 3 at its top and bottom.
constexpr float kFlatWidth = 0.3f;

std::string Hex(Color c) {
  // Clamping keeps each channel to two hex digits, so the text fits its 8 characters with the
  // terminator. 0.5 becomes 127.5, rounds to 128 and is written as 80. Alpha is dropped.
  const auto channel = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
  return text;
}

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Moves each channel the given part of the way to white: 0.5 with an amount of 0.3 becomes 0.65.
Color Lighten(Color c, float amount) {
  return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount,
          c.a};
}
Color Darken(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// SVG's y runs down; the drawing's runs up from the bar.
struct Flip {
  // The drawing's upper edge, which becomes y 0: with a top of 50, a point at 50 goes to 0 and the
  // bar at 0 goes to 50.
  float top;
  float Y(float y) const { return top - y; }
};

void Points(std::string& svg, std::initializer_list<Vector2> points, const Flip& flip,
            const std::string& fill) {
  svg += "<polygon points=\"";
  for (const Vector2& p : points) svg += Number(p.x) + "," + Number(flip.Y(p.y)) + " ";
  // Each point leaves a blank behind it, and the last blank becomes the closing quote. With no
  // points this would hit the opening quote instead, so at least one is needed.
  svg.back() = '"';
  svg += " fill=\"" + fill + "\"/>";
}

void AddShape(std::string& svg, const FigureDrawing::Shape& shape, const Flip& flip,
              Color boardColor) {
  const Color color = shape.boardColored ? Multiply(shape.color, boardColor) : shape.color;
  const Rect& b = shape.box;
  const float left = b.center.x - b.size.x * 0.5f;
  const float right = b.center.x + b.size.x * 0.5f;
  const float top = b.center.y + b.size.y * 0.5f;
  const float bottom = b.center.y - b.size.y * 0.5f;
  switch (shape.kind) {
    case ShapeKind::Rect:
    case ShapeKind::RoundedRect:
      // SVG places a rectangle by its upper left corner, hence the flipped top and not the bottom.
      svg += "<rect x=\"" + Number(left) + "\" y=\"" + Number(flip.Y(top)) + "\" width=\"" +
             Number(b.size.x) + "\" height=\"" + Number(b.size.y) + "\"";
      // The radius decides about round corners, not the kind, so both kinds can share this case.
      if (shape.cornerRadius > 0.0f) svg += " rx=\"" + Number(shape.cornerRadius) + "\"";
      svg += " fill=\"" + Hex(color) + "\"/>";
      break;
    case ShapeKind::Ellipse:
      svg += "<ellipse cx=\"" + Number(b.center.x) + "\" cy=\"" + Number(flip.Y(b.center.y)) +
             "\" rx=\"" + Number(b.size.x * 0.5f) + "\" ry=\"" + Number(b.size.y * 0.5f) +
             "\" fill=\"" + Hex(color) + "\"/>";
      break;
    case ShapeKind::Bicone: {
      // The bead is two trapezoids that meet at its widest line, the upper one lighter and the
      // lower one darker. For a bead 10 wide and 6 high at the origin, the upper one is (-5, 0),
      // (-1.5, 3), (1.5, 3), (5, 0).
      const float halfFlat = b.size.x * 0.5f * kFlatWidth;
      const float cx = b.center.x;
      Points(svg,
             {{left, b.center.y}, {cx - halfFlat, top}, {cx + halfFlat, top}, {right, b.center.y}},
             flip, Hex(Lighten(color, kUpperLight)));
      Points(svg,
             {{right, b.center.y},
              {cx + halfFlat, bottom},
              {cx - halfFlat, bottom},
              {left, b.center.y}},
             flip, Hex(Darken(color, kLowerShade)));
      break;
    }
  }
}

// Draws a rectangle for the shaft and a triangle for the head. They meet at the neck, one head
// length back from the tip: with a head length of 4, an arrow from 0 to 10 has its neck at 6, and
// one from 0 to -10 has it at -6. The sweep's arrow along the bar is the sideways case; the arrows
// of moving beads run up or down.
void AddArrow(std::string& svg, const FigureDrawing::Arrow& arrow, const Flip& flip) {
  const std::string color = Hex(FigureStyle::kArrow);
  const float halfShaft = FigureStyle::kArrowShaft * 0.5f;
  const float halfHead = FigureStyle::kArrowHeadWidth * 0.5f;
  if (arrow.across()) {
    const float dir = arrow.head.x > arrow.tail.x ? 1.0f : -1.0f;
    const float neck = arrow.head.x - dir * FigureStyle::kArrowHeadLength;
    const float y = arrow.tail.y;
    Points(svg,
           {{arrow.tail.x, y - halfShaft},
            {neck, y - halfShaft},
            {neck, y + halfShaft},
            {arrow.tail.x, y + halfShaft}},
           flip, color);
    Points(svg, {{neck, y - halfHead}, arrow.head, {neck, y + halfHead}}, flip, color);
    return;
  }
  const float dir = arrow.head.y > arrow.tail.y ? 1.0f : -1.0f;
  const float neck = arrow.head.y - dir * FigureStyle::kArrowHeadLength;
  const float x = arrow.tail.x;
  Points(svg,
         {{x - halfShaft, arrow.tail.y},
          {x - halfShaft, neck},
          {x + halfShaft, neck},
          {x + halfShaft, arrow.tail.y}},
         flip, color);
  Points(svg, {{x - halfHead, neck}, arrow.head, {x + halfHead, neck}}, flip, color);
}

// The 150px given to a figure has to agree with the 150 in FigureWidth. A wide board's figure
// overrides it with a style of its own in LessonHtml. The break-inside rules ask the printer to
// keep a section on one sheet.
const char* kStyle =
    "body{margin:0;background:#f6f1e7;color:#30211a;"
    "font-family:'Noto Sans CJK JP','Hiragino Sans','Yu Gothic',sans-serif;line-height:1.6}"
    "main{max-width:760px;margin:0 auto;padding:24px}"
    "h1{font-size:1.6em;margin:0 0 16px}"
    "section{background:#fffdf9;border:2px solid #dbccb5;border-radius:16px;padding:16px 24px;"
    "margin:0 0 20px;break-inside:avoid;page-break-inside:avoid}"
    "h2{font-size:1.3em;margin:0 0 8px;color:#9e2b0d}"
    "p{margin:0 0 6px}"
    ".try{font-weight:bold}"
    ".figures{display:flex;flex-wrap:wrap;gap:12px;justify-content:center;margin-top:12px}"
    "figure{margin:0;width:150px;text-align:center}"
    "figcaption{font-size:0.85em}"
    // Japanese lines break only where the text marks a phrase's end (<wbr>).
    ":lang(ja) body{word-break:keep-all;overflow-wrap:anywhere}"
    "rt{font-size:0.5em}"
    ".stack{float:right;margin:0 0 8px 16px;padding:8px 16px;font-size:1.3em;text-align:right;"
    "border:2px solid #dbccb5;border-radius:8px;font-family:inherit}"
    ".total{display:block;border-top:3px solid #30211a}"
    "@media print{body{background:#fff}main{padding:0}section{border-color:#999}}";

// A small board's figure is 150 pixels wide; a wide board's keeps its beads the same size.
int FigureWidth(int rods) {
  // The frame's border is the same on each board, so the scale compares whole frame widths and not
  // rod counts. A frame twice as wide as the small board's gives 300.
  const auto frameWidth = [](int count) {
    return BoardGeometry::PanelWidth(count) + 2.0f * BoardGeometry::kFrameBorder;
  };
  return static_cast<int>(std::lround(150.0f * frameWidth(rods) / frameWidth(FigureBeads::kRods)));
}

// The task's answer as the learner reads it on the board: at the unit point.
std::string AnswerOf(const TryIt& tryIt) {
  int answer = tryIt.value;
  // Each division drops one rod to the right of the unit point: a value of 2100 with unit rod 2
  // gives 21.
  for (int rod = 0; rod < tryIt.unitRod; ++rod) answer /= 10;
  return std::to_string(answer);
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte works for UTF-8, as these five characters are ASCII and never occur inside
  // a longer sequence. A single pass also keeps the '&' of a new entity from being escaped again.
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string MarkedHtml(std::string_view text) {
  std::string out;
  size_t position = 0;
  TextUnit unit;
  // The loop relies on NextUnit to move position forward and to return false at the end of the
  // text.
  while (NextUnit(text, position, unit)) {
    switch (unit.kind) {
      case TextUnit::Kind::Ruby:
        // The base and its reading are escaped before the tags are put around them, so a '<' in
        // the lesson's text stays text.
        out +=
            "<ruby>" + EscapeHtml(unit.base) + "<rt>" + EscapeHtml(unit.reading) + "</rt></ruby>";
        break;
      case TextUnit::Kind::BreakMark:
        out += "<wbr>";
        break;
      case TextUnit::Kind::Character:
        // Copied as a slice and not as one char, because a character may take several bytes in
        // UTF-8.
        out += EscapeHtml(text.substr(unit.begin, unit.end - unit.begin));
        break;
    }
  }
  return out;
}

std::string FigureSvg(const FigureBeads& beads, Color boardColor, int width) {
  const FigureDrawing drawing = FigureDrawing::Of(beads);
  const Rect& b = drawing.bounds;
  const Flip flip{b.center.y + b.size.y * 0.5f};
  const float left = b.center.x - b.size.x * 0.5f;
  // Follows the drawing's proportions, so the board is not stretched: bounds of 200 by 100 at
  // width 150 give 75.
  const int height = static_cast<int>(std::lround(width * b.size.y / b.size.x));
  // The view starts at the drawing's left edge, which is negative as the board is centred on x 0.
  // Its y starts at 0 because Flip has already moved the top edge there.
  std::string svg = "<svg width=\"" + std::to_string(width) + "\" height=\"" +
                    std::to_string(height) + "\" viewBox=\"" + Number(left) + " 0 " +
                    Number(b.size.x) + " " + Number(b.size.y) + "\" role=\"img\">";
  for (const FigureDrawing::Shape& shape : drawing.shapes) AddShape(svg, shape, flip, boardColor);
  // SVG paints later elements over earlier ones, so the arrows have to follow the shapes.
  for (const FigureDrawing::Arrow& arrow : drawing.arrows) AddArrow(svg, arrow, flip);
  svg += "</svg>";
  return svg;
}

std::string LessonHtml(const LessonContent& content, int lessonIndex, bool japanese,
                       Color boardColor) {
  const std::string lesson = (japanese ? "レッスン" : "Lesson ") + std::to_string(lessonIndex + 1);
  const std::string title = lesson + (japanese ? "：" : ": ") + content.title;
  // A title element would show tags as plain characters, so it gets the text from PlainText, while
  // the h1 below keeps the marks.
  const std::string plainTitle = EscapeHtml(PlainText(title));
  std::string html = "<!DOCTYPE html>\n<html lang=\"" + std::string(japanese ? "ja" : "en") +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                     "<title>" +
                     plainTitle + "</title>\n<style>" + kStyle +
                     "</style>\n</head>\n<body>\n<main>\n<h1>" + MarkedHtml(title) + "</h1>\n";
  for (const Page& page : content.pages) {
    html += "<section>\n<h2>" + MarkedHtml(page.heading) + "</h2>\n";
    for (const std::string& paragraph : page.paragraphs) {
      html += "<p>" + MarkedHtml(paragraph) + "</p>\n";
    }
    if (page.tryIt) {
      html += "<p class=\"try\">" + MarkedHtml(page.tryIt->instruction) +
              (japanese ? "（答え：" : " (answer: ") + AnswerOf(*page.tryIt) +
              (japanese ? "）" : ")") + "</p>\n";
    }
    if (!page.stack.empty()) {
      // Rows as the practice shows them; U+2212 for the minus.
      html += "<pre class=\"stack\">";
      // A page stores only the rows, so the total is added up while they are written: 3, 5 and -2
      // give 6 under the line.
      int total = 0;
      for (const int row : page.stack) {
        html += (row < 0 ? "\u2212" + std::to_string(-row) : std::to_string(row)) + "\n";
        total += row;
      }
      html += "<span class=\"total\">" + std::to_string(total) + "</span></pre>\n";
    }
    html += "<div class=\"figures\">\n";
    for (const Figure& figure : page.figures) {
      // Used for the SVG on any board, but written on the figure element only for a wide one,
      // since the style sheet already covers the small board.
      const int width = FigureWidth(figure.rods);
      html += (figure.rods == FigureBeads::kRods
                   ? "<figure>"
                   : "<figure style=\"width:" + std::to_string(width) + "px\">") +
              FigureSvg(FigureBeads::Mark(figure).drawn, boardColor, width) + "<figcaption>" +
              MarkedHtml(figure.caption) + "</figcaption></figure>\n";
    }
    html += "</div>\n</section>\n";
  }
  html += "</main>\n</body>\n</html>\n";
  return html;
}

}  // namespace zorvella
