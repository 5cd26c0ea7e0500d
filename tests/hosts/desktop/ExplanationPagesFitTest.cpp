// Every text of every explanation page fits its box in both languages, measured with the fonts
// and the line breaking the desktop draws with (readings shown), no Japanese line begins with a
// mark that must not start one, and no phrase is cut inside.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FaceMeasure.h"
#include "pages/LessonContentFiles.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/TextLabel.h"
#include "platform/TextLayout.h"
#include "platform/Utf8.h"
#include "scene/ExplanationPagesBuilder.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

class NullLog : public Log {
 public:
  void Write(LogLevel, std::string_view) override {}
};

// Marks a Japanese line may not begin with.
bool MayNotStartLine(char32_t c) {
  for (const char32_t mark : U"、。，．）」』】！？：ーぁぃぅぇぉっゃゅょァィゥェォッャュョ") {
    if (c == mark) return true;
  }
  return false;
}

class PageFit : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, so Measure is never called without a primary
    // face.
    if (!faces_.Open()) GTEST_SKIP() << "no font found";
  }

  FaceMeasure faces_;
};

TEST_F(PageFit, EveryTextFitsItsBoxInBothLanguages) {
  NullLog log;
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      // A fresh scene for each lesson and language holds the labels, whose raw pointers are used
      // only inside this pass.
      Scene scene(Services{nullptr, nullptr, &log, nullptr, nullptr});
      SceneObject& window = ui::AddWindow(scene.root(), "Explain");
      const auto pages = BuildExplanationPages(window, lesson, japanese,
                                               ui::Box(30.0f, 620.0f, 660.0f, 530.0f), nullptr);
      std::vector<std::pair<std::string, const TextLabel*>> labels;
      for (const SceneObject* page : pages) CollectLabels(*page, page->name(), labels);
      for (const auto& [path, label] : labels) {
        SCOPED_TRACE(LessonContentFiles::FileName(lesson, japanese) + " " + path + ": " +
                     label->text());
        const FaceMeasure::Layout layout = faces_.Measure(*label);
        const std::vector<TextLine>& lines = layout.lines;
        // The box may be exceeded by two units: with a line skip of 34, a box 100 high takes three
        // lines (102) but not four (136).
        EXPECT_LE(static_cast<int>(lines.size()) * layout.lineSkip,
                  static_cast<int>(label->size.y) + 2)
            << lines.size() << " lines";
        EXPECT_LE(layout.widest, static_cast<int>(label->size.x)) << "too wide";
        if (!japanese) continue;
        // Line offsets count bytes of DrawnText(), the string Measure breaks, so slices must be
        // taken from it and not from text().
        const std::string_view text = label->DrawnText();
        const size_t inside = LineBeginningInsidePhrase(text, lines);
        EXPECT_EQ(inside, lines.size()) << "line " << inside + 1 << " begins inside a phrase";
        // Starts at the second line because the check below reads the byte before a line, and the
        // first has none.
        for (size_t l = 1; l < lines.size(); ++l) {
          size_t at = lines[l].begin;
          // The marks take three bytes each in UTF-8, so a whole character is decoded. A failed
          // decode gives the replacement character, which is not a mark and passes.
          const char32_t first = DecodeUtf8(text, at).value_or(kReplacementCharacter);
          // A line end written in the text may be followed by a mark; only breaks made by wrapping
          // are held to the rule.
          const bool afterBreak = text[lines[l].begin - 1] == '\n';
          const std::string_view line = text.substr(lines[l].begin, lines[l].end - lines[l].begin);
          EXPECT_FALSE(MayNotStartLine(first) && !afterBreak)
              << "line " << l + 1 << " begins with a mark: " << line;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorvella
