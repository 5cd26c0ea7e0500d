/*
 * Compares the wording of the anzan levels, records, grades, number columns and readings with
 * literal strings, in Japanese and in English. The functions under test keep nothing between
 * calls: each gets its values and, where the wording depends on the language, a flag that is true
 * for Japanese. A change of wording, spacing or punctuation therefore fails here, the {kanji|kana}
 * markup included.
 */
#include "anzan/AnzanTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/AnzanRecord.h"
#include "problems/AnzanLadder.h"

namespace zorvella {
namespace {

using namespace anzan_text;

TEST(AnzanTextsTest, LevelsAreNamedWithTheirReadingsAndInEnglish) {
  const struct {
    // An index into AnzanLevels(), so the order of the ladder is checked too: index 10 has to be
    // the first dan and index 19 the tenth.
    int level;
    const char* japanese;
    const char* english;
    const char* detailJ;
    const char* detailE;
  } cases[] = {
      {0, "10{級|きゅう}", "Grade 10", "1けた・4こ・4びょう", "4 numbers of 1 digit in 4 s"},
      {10, "{初段|しょだん}", "1st dan", "3けた・7こ・7びょう", "7 numbers of 3 digits in 7 s"},
      {14, "5{段|だん}", "5th dan", "3けた・10こ・4.5びょう", "10 numbers of 3 digits in 4.5 s"},
      {19, "10{段|だん}", "10th dan", "3けた・15こ・3びょう", "15 numbers of 3 digits in 3 s"},
  };
  for (const auto& c : cases) {
    const AnzanLevel& level = AnzanLevels()[c.level];
    EXPECT_EQ(LevelName(level, true), c.japanese);
    EXPECT_EQ(LevelName(level, false), c.english);
    EXPECT_EQ(LevelDetail(level, true), c.detailJ);
    EXPECT_EQ(LevelDetail(level, false), c.detailE);
  }
}

TEST(AnzanTextsTest, ARecordSaysWhatWasTakenAndAPaceHowMuchSlower) {
  EXPECT_EQ(LevelRecord({}, true), "まだ うけていません");
  EXPECT_EQ(LevelRecord({}, false), "Not taken yet");
  EXPECT_EQ(LevelRecord({1, 60, 60}, false), "Best 60 · last 60 · 1 test");
  // The three different numbers show the field order: 3 tests, best 80, last 50.
  EXPECT_EQ(LevelRecord({3, 80, 50}, true), "さいこう 80てん・さいご 50てん・3かい");
  EXPECT_EQ(PaceCaption(100, true), "はやさ ふつう");
  // The pace is a percentage: 150 becomes ×1.5, while 300 becomes ×3 with no decimal.
  EXPECT_EQ(PaceCaption(150, true), "ゆっくり ×1.5");
  EXPECT_EQ(PaceCaption(300, false), "Slower ×3");
}

TEST(AnzanTextsTest, TheGradeLineNamesAPassANearPassAndAFail) {
  EXPECT_EQ(GradeLine(70, GradeOf(70), true), "70てん {合格|ごうかく}！");
  EXPECT_EQ(GradeLine(50, GradeOf(50), true), "50てん {準合格|じゅんごうかく}");
  EXPECT_EQ(GradeLine(40, GradeOf(40), false), "40 points: try again");
  const std::array<int32_t, 3> numbers = {35, 72, 8};
  // The last line is the sum of the numbers, 35 + 72 + 8 = 115, after a full-width equals sign in
  // Japanese only.
  EXPECT_EQ(NumberColumn(numbers, true), "35\n72\n8\n＝ 115");
  EXPECT_EQ(NumberColumn(numbers, false), "35\n72\n8\n= 115");
}

TEST(AnzanTextsTest, AReadingGoesAsClassesReadASumInBothLanguages) {
  const struct {
    int32_t number;
    bool japanese;
    const char* caption;
    const char* speech;
  } cases[] = {
      {35, true, "35{円|えん}なり", "さんじゅうごえんなり"},
      {804, true, "804{円|えん}なり", "はっぴゃくよえんなり"},  // four yen is よえん
      {4, true, "4{円|えん}なり", "よえんなり"},
      {72, false, "72 dollars", "72 dollars"},
      {1, false, "1 dollar", "1 dollar"},
  };
  // Caption and speech are compared separately because the Japanese caption keeps digits and
  // markup, while the speech is plain kana.
  for (const auto& c : cases) {
    const Reading reading = ReadingNumber(c.number, c.japanese);
    EXPECT_EQ(reading.caption, c.caption);
    EXPECT_EQ(reading.speech, c.speech);
  }
  EXPECT_EQ(ReadingOpening(true).speech, "ねがいましては");
  EXPECT_EQ(ReadingClosing(true).caption, "では？");
  EXPECT_EQ(ReadingOpening(false).caption, "Ready:");
  EXPECT_EQ(ReadingClosing(false).speech, "That is?");
}

}  // namespace
}  // namespace zorvella
