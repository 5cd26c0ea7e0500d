// Every text of every explanation page fits its box in both languages, measured with the fonts
// and the line breaking the desktop draws with (readings shown), no Japanese line begins with a
// mark that must not start one, and no phrase is cut inside.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/FontLocator.h"
#include "lessons/LessonContentFiles.h"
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

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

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
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    DesktopLog log;
    const auto faces = LocateFonts(log);
    if (!faces) GTEST_SKIP() << "no font found";
    primary_.reset(TTF_OpenFontIndex(faces->primary.file.c_str(), 32, faces->primary.index));
    ASSERT_TRUE(primary_) << TTF_GetError();
    if (faces->fallback) {
      fallback_.reset(TTF_OpenFontIndex(faces->fallback->file.c_str(), 32, faces->fallback->index));
    }
  }
  void TearDown() override {
    primary_.reset();
    fallback_.reset();
    TTF_Quit();
  }

  // The lines `label` is drawn in, as the desktop's text renderer breaks them (reference units
  // are pixels at the 720 x 1280 reference size).
  std::vector<TextLine> Lines(const TextLabel& label, int& lineSkip) {
    const int pixels = static_cast<int>(std::lround(label.fontSize));
    TTF_SetFontSize(primary_.get(), pixels);
    if (fallback_) TTF_SetFontSize(fallback_.get(), pixels);
    const auto advance = [this](char32_t c) {
      if (c < 0x20) return 0.0f;
      TTF_Font* face = primary_.get();
      if (fallback_ && !TTF_GlyphIsProvided32(face, c)) face = fallback_.get();
      int width = 0;
      TTF_GlyphMetrics32(face, c, nullptr, nullptr, nullptr, nullptr, &width);
      return static_cast<float>(width);
    };
    std::vector<TextLine> lines;
    BreakLines(label.text(), label.wrap ? label.size.x : 0.0f, advance, lines);
    // Readings stand in a band above each line.
    lineSkip =
        TTF_FontLineSkip(primary_.get()) +
        (HasReadings(label.text()) ? static_cast<int>(std::lround(pixels * kReadingBand)) : 0);
    int widest = 0;
    for (const TextLine& line : lines) {
      std::string_view text(label.text().data() + line.begin, line.end - line.begin);
      widest = std::max(
          widest,
          static_cast<int>(std::ceil(ForEachPiece(text, advance, true, [](const TextPiece&) {}))));
    }
    widest_ = widest;
    return lines;
  }

  int widest_ = 0;
  Font primary_;
  Font fallback_;
};

void CollectLabels(const SceneObject& object, const std::string& path,
                   std::vector<std::pair<std::string, const TextLabel*>>& labels) {
  if (const auto* label = object.GetComponent<TextLabel>()) labels.emplace_back(path, label);
  for (int i = 0; i < object.childCount(); ++i) {
    const SceneObject& child = *object.child(i);
    CollectLabels(child, path + "/" + child.name(), labels);
  }
}

TEST_F(PageFit, EveryTextFitsItsBoxInBothLanguages) {
  NullLog log;
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      Scene scene(Services{nullptr, nullptr, &log, nullptr, nullptr});
      SceneObject& window = ui::AddWindow(scene.root(), "Explain");
      const auto pages = BuildExplanationPages(window, lesson, japanese,
                                               ui::Box(30.0f, 620.0f, 660.0f, 530.0f), nullptr);
      std::vector<std::pair<std::string, const TextLabel*>> labels;
      for (const SceneObject* page : pages) CollectLabels(*page, page->name(), labels);
      for (const auto& [path, label] : labels) {
        SCOPED_TRACE(LessonContentFiles::FileName(lesson, japanese) + " " + path + ": " +
                     label->text());
        int lineSkip = 0;
        const std::vector<TextLine> lines = Lines(*label, lineSkip);
        EXPECT_LE(static_cast<int>(lines.size()) * lineSkip, static_cast<int>(label->size.y) + 2)
            << lines.size() << " lines";
        EXPECT_LE(widest_, static_cast<int>(label->size.x)) << "too wide";
        if (!japanese) continue;
        const std::string& text = label->text();
        const bool marked = text.find(kBreakMarkUtf8) != std::string::npos;
        for (size_t l = 1; l < lines.size(); ++l) {
          size_t at = lines[l].begin;
          const char32_t first = DecodeUtf8(text, at).value_or(kReplacementCharacter);
          const bool afterBreak = text[lines[l].begin - 1] == '\n';
          const std::string_view line =
              std::string_view(text).substr(lines[l].begin, lines[l].end - lines[l].begin);
          EXPECT_FALSE(MayNotStartLine(first) && !afterBreak)
              << "line " << l + 1 << " begins with a mark: " << line;
          // A phrase wider than the box would be cut inside.
          const std::string_view before = std::string_view(text).substr(0, lines[l].begin);
          EXPECT_TRUE(!marked || afterBreak || before.ends_with(kBreakMarkUtf8) ||
                      before.ends_with(' '))
              << "line " << l + 1 << " begins inside a phrase: " << line;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorvella
