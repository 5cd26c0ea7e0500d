// The embedded content files, checked for what they teach: every file reads whole (which proves
// each move can be made on the beads, each worked example's steps reach its total, and each
// example needs the technique it names), the two languages show the same lesson, and each
// figure's drawn beads show the value it claims, with the moved beads highlighted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "abacus/BoardGeometry.h"
#include "pages/FigureDrawing.h"
#include "pages/LessonContentFiles.h"
#include "platform/TextLayout.h"
#include "platform/Utf8.h"
#include "problems/ProductLesson.h"

namespace zorvella {
namespace {

using Direction = FigureBeads::Direction;

std::string Where(int lesson, bool japanese) {
  return LessonContentFiles::FileName(lesson, japanese);
}

TEST(LessonContentFiles, EveryLessonReadsWholeInBothLanguages) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      const ParsedContent parsed = LessonContentFiles::Load(lesson, japanese);
      EXPECT_TRUE(parsed.ok()) << parsed.error->Describe();
    }
  }
}

// Each multiplication and division lesson of the generators' table has its pages, numbered as
// the table numbers it.
TEST(LessonContentFiles, EveryMultiplicationAndDivisionLessonHasItsPages) {
  for (const LessonProblem::ProductLessonRule& rule : LessonProblem::ProductLessons()) {
    ASSERT_LE(rule.lesson, LessonContentFiles::kLessons);
    EXPECT_EQ(LessonContentFiles::FileName(rule.lesson - 1, true),
              "content/lesson" + std::to_string(rule.lesson) + ".ja.txt");
    for (const bool japanese : {true, false}) {
      EXPECT_TRUE(LessonContentFiles::Load(rule.lesson - 1, japanese).ok()) << rule.lesson;
    }
  }
}

// The Japanese pages carry the marks scripts/phrases writes: without them a line breaks inside a
// word, and a kanji of lessons 1 and 2 has no reading over it.
TEST(LessonContentFiles, JapanesePagesAreMarkedForPhrasesAndReadings) {
  const auto check = [](const std::string& text, bool everyKanji, const std::string& where) {
    const std::string plain = PlainText(text);
    // A paragraph of more than one short phrase has a break mark.
    if (Utf16Length(plain) > 12) {
      EXPECT_NE(text.find(kBreakMarkUtf8), std::string::npos) << where << ": " << plain;
    }
    if (!everyKanji) return;
    size_t position = 0;
    TextUnit unit;
    while (NextUnit(text, position, unit)) {
      const bool kanji = unit.character >= 0x4E00 && unit.character <= 0x9FFF;
      EXPECT_FALSE(unit.kind == TextUnit::Kind::Character && kanji)
          << where << ": no reading over a kanji in " << plain;
    }
  };
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    const LessonContent content = LessonContentFiles::Load(lesson, true).content;
    const bool everyKanji = lesson < 2;
    const std::string file = LessonContentFiles::FileName(lesson, true);
    check(content.title, everyKanji, file + " title");
    for (const Page& page : content.pages) {
      const std::string where = file + ":" + std::to_string(page.line);
      check(page.heading, everyKanji, where);
      for (const std::string& paragraph : page.paragraphs) check(paragraph, everyKanji, where);
      for (const Figure& figure : page.figures) check(figure.caption, everyKanji, where);
      if (page.tryIt) check(page.tryIt->instruction, everyKanji, where);
    }
  }
}

TEST(LessonContentFiles, JapaneseAndEnglishShowTheSameLesson) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    const LessonContent ja = LessonContentFiles::Load(lesson, true).content;
    const LessonContent en = LessonContentFiles::Load(lesson, false).content;
    SCOPED_TRACE(Where(lesson, true) + " against " + Where(lesson, false));
    ASSERT_EQ(ja.pages.size(), en.pages.size());
    for (size_t p = 0; p < ja.pages.size(); ++p) {
      const Page& a = ja.pages[p];
      const Page& b = en.pages[p];
      SCOPED_TRACE("page " + std::to_string(p + 1) + " (line " + std::to_string(a.line) + ")");
      ASSERT_EQ(a.figures.size(), b.figures.size());
      for (size_t f = 0; f < a.figures.size(); ++f) {
        EXPECT_EQ(a.figures[f].value, b.figures[f].value) << "figure " << f + 1;
        EXPECT_EQ(a.figures[f].moves, b.figures[f].moves) << "figure " << f + 1;
        EXPECT_EQ(a.figures[f].rods, b.figures[f].rods) << "figure " << f + 1;
        EXPECT_EQ(a.figures[f].unitRod, b.figures[f].unitRod) << "figure " << f + 1;
      }
      ASSERT_EQ(a.examples.size(), b.examples.size());
      for (size_t e = 0; e < a.examples.size(); ++e) {
        EXPECT_EQ(a.examples[e].start, b.examples[e].start);
        EXPECT_EQ(a.examples[e].operand, b.examples[e].operand);
        EXPECT_EQ(a.examples[e].technique, b.examples[e].technique);
        EXPECT_EQ(a.examples[e].product, b.examples[e].product);
        EXPECT_EQ(a.examples[e].firstFigure, b.examples[e].firstFigure);
        EXPECT_EQ(a.examples[e].figureCount, b.examples[e].figureCount);
      }
      EXPECT_EQ(a.stack, b.stack);
      ASSERT_EQ(a.tryIt.has_value(), b.tryIt.has_value());
      if (a.tryIt) {
        EXPECT_EQ(a.tryIt->value, b.tryIt->value);
        EXPECT_EQ(a.tryIt->before, b.tryIt->before);
        EXPECT_EQ(a.tryIt->unitRod, b.tryIt->unitRod);
        EXPECT_EQ(a.tryIt->Rows(), b.tryIt->Rows());
      }
    }
  }
}

// A worked multiplication or division teaches the lesson it stands in: its practice could ask it
// (a 2 digits × 1 digit lesson works 2 digits × 1 digit). The addition lessons work none.
TEST(LessonContentFiles, EveryWorkedProductIsAProblemOfItsLesson) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    const LessonProblem::ProductLessonRule* rule = LessonProblem::ProductLessonOf(lesson + 1);
    for (const bool japanese : {true, false}) {
      for (const Page& page : LessonContentFiles::Load(lesson, japanese).content.pages) {
        for (const WorkedExample& example : page.examples) {
          if (!example.product) continue;
          SCOPED_TRACE(Where(lesson, japanese) + ":" + std::to_string(example.line));
          ASSERT_NE(rule, nullptr) << "a multiplication or division in an addition lesson";
          EXPECT_TRUE(rule->Admits(*example.product));
        }
      }
    }
  }
}

// Reads a drawing back as a learner reads a board: a bead counts when it touches the bar (the
// five-bead from above, the one-beads stacked up from below), and a highlighted bead is one
// that moves. Returns the value and, per rod, the highlighted bead count.
struct ReadBack {
  int value = 0;
  std::map<int, int> highlighted;  // rod -> beads in the highlight colour
};

ReadBack Read(const FigureDrawing& drawing, int rods) {
  using namespace BoardGeometry;
  std::map<int, bool> five;
  std::map<int, std::vector<float>> oneTops;
  ReadBack read;
  for (const FigureDrawing::Shape& shape : drawing.shapes) {
    if (shape.kind != ShapeKind::Bicone) continue;
    int rod = -1;
    for (int r = 0; r < rods; ++r) {
      if (std::abs(shape.box.center.x - ColumnX(rods, r)) < 1.0f) rod = r;
    }
    EXPECT_GE(rod, 0) << "a bead off every rod at x " << shape.box.center.x;
    if (shape.color == FigureStyle::kHighlightBead) ++read.highlighted[rod];
    const float top = shape.box.center.y + shape.box.size.y * 0.5f;
    const float bottom = shape.box.center.y - shape.box.size.y * 0.5f;
    if (bottom > kBarTop - 0.5f) {
      five[rod] = std::abs(bottom - kBarTop) < 0.5f;
    } else {
      oneTops[rod].push_back(top);
    }
  }
  for (int r = rods - 1; r >= 0; --r) {
    // One-beads count from the bar down while they stand edge to edge against it.
    int ones = 0;
    for (int k = 0; k < 4; ++k) {
      const float expectedTop = kBarBottom - kBeadHeight * static_cast<float>(k);
      bool there = false;
      for (const float top : oneTops[r]) there = there || std::abs(top - expectedTop) < 0.5f;
      if (!there) break;
      ++ones;
    }
    read.value = read.value * 10 + (five[r] ? 5 : 0) + ones;
  }
  return read;
}

TEST(LessonContentFiles, EachFigureDrawsTheValueItClaimsWithItsMovesHighlighted) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      for (const Page& page : LessonContentFiles::Load(lesson, japanese).content.pages) {
        for (const Figure& figure : page.figures) {
          SCOPED_TRACE(Where(lesson, japanese) + ":" + std::to_string(figure.line));
          const FigureBeads::Marked marked = FigureBeads::Mark(figure);
          ASSERT_FALSE(marked.error);
          const FigureDrawing drawing = FigureDrawing::Of(marked.drawn);
          ReadBack read = Read(drawing, figure.rods);
          EXPECT_EQ(read.value, figure.value);
          std::map<int, int> moved;
          for (const BeadMove& move : figure.moves) {
            moved[move.rod] += std::abs(move.amount) == 5 ? 1 : std::abs(move.amount);
          }
          for (const auto& [rod, count] : moved) {
            EXPECT_EQ(read.highlighted[rod], count) << "rod " << rod;
          }
          for (const auto& [rod, count] : read.highlighted) {
            EXPECT_EQ(moved[rod], count) << "rod " << rod;
          }
          // One arrow for the five-bead and one for the one-beads of each rod that move, and a
          // sweep's own along the bar.
          std::map<std::pair<int, bool>, bool> movers;
          for (const BeadMove& move : figure.moves) {
            movers[{move.rod, std::abs(move.amount) == 5}] = true;
          }
          const auto across = std::count_if(drawing.arrows.begin(), drawing.arrows.end(),
                                            [](const auto& arrow) { return arrow.across(); });
          EXPECT_EQ(across, figure.sweep ? 1 : 0);
          EXPECT_EQ(drawing.arrows.size(), movers.size() + (figure.sweep ? 1u : 0u));
          // The dots on the bar: the small board's on its units; a wide board's on its unit
          // point, drawn larger than the others, and on every third rod from it.
          std::map<int, float> dots;  // rod -> size
          for (const FigureDrawing::Shape& shape : drawing.shapes) {
            if (shape.kind != ShapeKind::Ellipse) continue;
            for (int r = 0; r < figure.rods; ++r) {
              if (std::abs(shape.box.center.x - BoardGeometry::ColumnX(figure.rods, r)) < 1.0f)
                dots[r] = shape.box.size.x;
            }
          }
          std::map<int, float> expected{{figure.unitRod, dots[figure.unitRod]}};
          if (figure.rods > FigureBeads::kRods) {
            for (int r = figure.unitRod % 3; r < figure.rods; r += 3) {
              if (r != figure.unitRod) expected[r] = BoardGeometry::kUnitMarkSize;
            }
            EXPECT_GT(dots[figure.unitRod], BoardGeometry::kUnitMarkSize);
          }
          EXPECT_EQ(dots, expected);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorvella
