// The texts the app writes as they stand (the results' notes, the time attack's, the test's
// button) and the texts it composes from pieces (every hint, the review's results paragraph):
// each kanji gets its reading, and the letters drawn are the text's own, readings on or off.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "coach/Technique.h"
#include "platform/TextAnnotation.h"
#include "platform/TextLayout.h"
#include "problems/GenerationRule.h"
#include "problems/HintTexts.h"
#include "review/ReviewPractice.h"
#include "support/BareKanji.h"

namespace zorvella {
namespace {

using LessonProblem::HintTexts;

const std::vector<std::string> kFixedTexts = {
    "間違えた問題を\nもう一度やってみよう！",
    "全問正解！\nよくがんばりました！",
    "全問正解！\nテストにチャレンジしよう！",
    "全問正解！\nテストまであと全問正解3回です！",
    "残念！\nもう一度やってみよう！",
    "全問正解！",
    "最終テスト合格おめでとう！",
    "全問正解！合格おめでとう！",
    "ランクイン！名前を登録しよう！",
    "5位以内を目指してがんばろう!",
    "計算を間違えないように\n注意しよう！",
    "記録なし",
    "もう\u200b一度",
};

// Every hint the lessons compose: each number of lesson 1, and each row after a first row of
// every value in lessons 2 to 7 (three digits in lesson 7), each hint once.
std::set<std::string> AllHints() {
  std::set<std::string> hints;
  for (int value = 0; value < 100; ++value) hints.insert(HintTexts::NumberHint(value, true));
  // Rows are non-zero numbers of at most `digits` digits.
  const auto add = [&hints](int first, int row, int digits, auto&& append) {
    if (row == 0) return;
    const std::vector<int32_t> values = {first, row};
    if (const auto rows = LessonProblem::GenerationRule::PlaceRows(values, digits)) {
      std::vector<std::string> composed;
      append(*rows, composed);
      hints.insert(composed.begin(), composed.end());
    }
  };
  for (int first = 1; first < 100; ++first) {
    for (int row = -99; row < 100; ++row) {
      if (first < 10 && row > -10 && row < 10) {
        add(first, row, 1, [](const auto& rows, auto& out) {
          HintTexts::AppendBeadHints(rows, true, out);
        });
      }
      for (const auto kind : {HintTexts::Friend::Five, HintTexts::Friend::Ten}) {
        add(first, row, 2, [kind](const auto& rows, auto& out) {
          HintTexts::AppendFriendHints(rows, kind, true, out);
        });
      }
    }
  }
  for (int first = 1; first < 1000; first += 7) {
    for (int row = -999; row < 1000; row += 13) {
      add(first, row, 3, [](const auto& rows, auto& out) {
        HintTexts::AppendNextColumnHints(rows, true, out);
      });
    }
  }
  return hints;
}

std::string ReviewParagraph() {
  coach::TechniqueSet every;
  every.set();
  return "間違えた問題を\nもう一度やってみよう！\n" + TrainedTechniquesText(every, true);
}

// The base letters `drawn` puts on screen with `marks`, and whether it drew a reading.
std::string DrawnLetters(std::string_view drawn, TextMarks marks, bool& readings) {
  std::string letters;
  readings = false;
  ForEachPiece(
      drawn, [](char32_t) { return 1.0f; }, marks,
      [&](const TextPiece& piece) {
        if (piece.reading) {
          readings = true;
        } else {
          letters += piece.text;
        }
      });
  return letters;
}

TEST(QuotedTextReadings, EveryKanjiHasAReadingAndTheLettersStayTheTextsOwn) {
  std::vector<std::string> texts = kFixedTexts;
  const std::set<std::string> hints = AllHints();
  ASSERT_GT(hints.size(), 500u);
  texts.insert(texts.end(), hints.begin(), hints.end());
  texts.push_back(ReviewParagraph());
  std::string drawn;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    AnnotateText(text, TextReadings::Added, drawn);
    if (drawn.empty()) drawn = text;
    EXPECT_EQ(BareKanji(drawn), U"") << Utf8(BareKanji(drawn)) << " without a reading";
    const std::string letters = PlainText(text);
    EXPECT_EQ(PlainText(drawn), letters);
    bool readings = false;
    EXPECT_EQ(DrawnLetters(drawn, TextMarks::Readings, readings), letters);
    EXPECT_EQ(readings, !BareKanji(text).empty());
    EXPECT_EQ(DrawnLetters(drawn, TextMarks::Bases, readings), letters);
    EXPECT_FALSE(readings) << "with the readings switched off";
  }
}

}  // namespace
}  // namespace zorvella
