/*
 * Gathers the labels of a scene tree and measures their drawn text with real font faces, so tests
 * can judge line breaks and fit. Open must succeed before Measure, which sets the shared faces to
 * each label's size before it breaks the text. The phrase check and ExpectFits work on the lines
 * that come back.
 */
#include "FaceMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/FontLocator.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace zorvella {

void CollectLabels(const SceneObject& object, const std::string& path,
                   std::vector<std::pair<std::string, const TextLabel*>>& labels) {
  if (const auto* label = object.GetComponent<TextLabel>()) labels.emplace_back(path, label);
  for (int i = 0; i < object.childCount(); ++i) {
    const SceneObject& child = *object.child(i);
    CollectLabels(child, path + "/" + child.name(), labels);
  }
}

size_t LineBeginningInsidePhrase(std::string_view text, const std::vector<TextLine>& lines) {
  const bool marked = text.find(kBreakMarkUtf8) != std::string_view::npos;
  for (size_t l = 1; l < lines.size(); ++l) {
    const std::string_view before = text.substr(0, lines[l].begin);
    // With lines starting at 0 and 3, "ab cd" passes, as "ab " ends in a space; a second line
    // starting at 4 would return 1.
    if (before.ends_with('\n') || before.ends_with(' ')) continue;
    if (!marked || !before.ends_with(kBreakMarkUtf8)) return l;
  }
  return lines.size();
}

bool FaceMeasure::Open() {
  if (TTF_Init() != 0) return false;
  // Set before the font lookup, which can fail, so the destructor still pairs TTF_Init with
  // TTF_Quit.
  initialised_ = true;
  DesktopLog log;
  const auto faces = LocateFonts(log);
  if (!faces) return false;
  primary_.reset(TTF_OpenFontIndex(faces->primary.file.c_str(), 32, faces->primary.index));
  if (faces->fallback) {
    fallback_.reset(TTF_OpenFontIndex(faces->fallback->file.c_str(), 32, faces->fallback->index));
  }
  return primary_ != nullptr;
}

FaceMeasure::~FaceMeasure() {
  // Fonts must be closed before TTF_Quit; the members' own destructors would run only after it.
  primary_.reset();
  fallback_.reset();
  if (initialised_) TTF_Quit();
}

FaceMeasure::Layout FaceMeasure::Measure(const TextLabel& label) {
  const int pixels = static_cast<int>(std::lround(label.fontSize));
  TTF_SetFontSize(primary_.get(), pixels);
  if (fallback_) TTF_SetFontSize(fallback_.get(), pixels);
  const auto advance = [this](char32_t c) {
    if (c < 0x20) return 0.0f;
    TTF_Font* face = primary_.get();
    // The fallback measures only characters the primary lacks; with no fallback the primary is
    // asked for them too.
    if (fallback_ && !TTF_GlyphIsProvided32(face, c)) face = fallback_.get();
    int width = 0;
    TTF_GlyphMetrics32(face, c, nullptr, nullptr, nullptr, nullptr, &width);
    return static_cast<float>(width);
  };
  Layout layout;
  const std::string_view drawn = label.DrawnText();
  BreakLines(drawn, label.wrap ? label.size.x : 0.0f, advance, layout.lines);
  // Readings stand in a band above each line.
  layout.lineSkip = TTF_FontLineSkip(primary_.get()) +
                    (HasReadings(drawn) ? static_cast<int>(std::lround(pixels * kReadingBand)) : 0);
  for (const TextLine& line : layout.lines) {
    const std::string_view text = drawn.substr(line.begin, line.end - line.begin);
    layout.widest =
        std::max(layout.widest, static_cast<int>(std::ceil(ForEachPiece(
                                    text, advance, TextMarks::Readings, [](const TextPiece&) {}))));
  }
  return layout;
}

void ExpectFits(FaceMeasure& faces, const TextLabel& label) {
  const FaceMeasure::Layout layout = faces.Measure(label);
  // A third of a line is forgiven: with a skip of 30, a box 80 high holds three lines (90 / 30),
  // one 79 high only two. The minimum of one lets a single line stand in a lower box.
  const int room = std::max(1, static_cast<int>((label.size.y + layout.lineSkip / 3.0f) /
                                                static_cast<float>(layout.lineSkip)));
  EXPECT_LE(static_cast<int>(layout.lines.size()), room) << "lines, for a box of " << label.size.y;
  EXPECT_LE(layout.widest, static_cast<int>(label.size.x) + 2) << "too wide";
}

}  // namespace zorvella
