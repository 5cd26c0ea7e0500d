#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextLayout.h"

namespace zorvella {
namespace {

float TenWide(char32_t) { return 10.0f; }

// Every character is 10 wide, so a width of 45 holds four; a reading's kana are 5 wide.
std::vector<std::string> Lines(std::string_view text, float maxWidth,
                               TextMarks marks = TextMarks::Readings) {
  std::vector<TextLine> lines;
  BreakLines(text, maxWidth, TenWide, lines, marks);
  std::vector<std::string> result;
  for (const TextLine& line : lines)
    result.emplace_back(text.substr(line.begin, line.end - line.begin));
  return result;
}

TEST(TextLayoutTest, BreaksLinesAtNewlinesSpacesAndBetweenJapaneseCharacters) {
  struct Case {
    std::string text;
    float maxWidth;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", 45.0f, {""}},
      {"one two three", 0.0f, {"one two three"}},  // no wrapping
      {"ab\ncd", 0.0f, {"ab", "cd"}},
      {"ab\n", 0.0f, {"ab", ""}},
      {"ab cd ef", 45.0f, {"ab", "cd", "ef"}},
      {"abcd e", 45.0f, {"abcd", "e"}},  // the space that would overflow hangs at the end
      {"abcdefghij", 45.0f, {"abcd", "efgh", "ij"}},  // a word longer than the line is cut
      {"あいうえおか", 45.0f, {"あいうえ", "おか"}},
      {"ab あいうえ", 45.0f, {"ab あ", "いうえ"}},
      {"正解 は 12", 45.0f, {"正解 は", "12"}},
      {"a\n\nb", 45.0f, {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(c.text, c.maxWidth), c.lines);
  }
}

TEST(TextLayoutTest, JapaneseClosingMarksAndOpeningBracketsTakeTheirNeighbourAlong) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"あいうえ。か", {"あいう", "え。か"}},  // a full stop never begins a line
      {"あいうえ、か", {"あいう", "え、か"}}, {"あいうえっ", {"あいう", "えっ"}},  // nor small kana
      {"あいう「え」", {"あいう", "「え」"}},  // an opening bracket never ends one
      {"。。。。。", {"。。。。", "。"}},      // with no allowed break the line is cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(c.text, 45.0f), c.lines);
  }
}

// "/" stands for the break mark, which is invisible, so the cases stay readable.
std::string Marked(std::string_view text) {
  std::string marked;
  for (const char c : text) {
    if (c == '/') {
      marked += kBreakMarkUtf8;
    } else {
      marked += c;
    }
  }
  return marked;
}

TEST(TextLayoutTest, AMarkedTextBreaksOnlyAtItsMarksAndSpaces) {
  struct Case {
    std::string text;  // "/" stands for a break mark
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"一珠を/3こ/上げる", {"一珠を", "3こ", "上げる"}},  // never "一珠を3 / こ上げる"
      {"あい/うえお", {"あい", "うえお"}},                 // the mark, not the fourth character
      {"あいうえおか/き", {"あいうえ", "おか/き"}},        // a phrase wider than a line is cut
      {"あい/う/。え", {"あい", "う/。え"}},               // a mark before a full stop is not used
      {"（わく）/です", {"（わく）", "です"}},
      {"あいうえ、か/き", {"あいう", "え、か/き"}},  // cut in a phrase, never before "、"
      {"ab cd/あ", {"ab", "cd/あ"}},                 // spaces still break a marked text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = Marked(c.text);
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back(Marked(line));
    EXPECT_EQ(Lines(text, 45.0f), expected);
  }
}

TEST(TextLayoutTest, AReadingStaysWithItsBaseAndWidensItWhenLonger) {
  struct Case {
    std::string text;
    TextMarks marks;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"あいう{漢字|かんじ}",
       TextMarks::Readings,
       {"あいう", "{漢字|かんじ}"}},  // not "あいう漢 / 字"
      {"あい{漢字|かんじ}う", TextMarks::Readings, {"あい{漢字|かんじ}", "う"}},
      // Seven kana over one kanji are 35 wide, 30 with the overhang: the pair no longer fits
      // beside two more.
      {"{日|にちようびです}あい", TextMarks::Readings, {"{日|にちようびです}あ", "い"}},
      {"{日|にちようびです}あい",
       TextMarks::Bases,
       {"{日|にちようびです}あい"}},  // hidden, only the base counts
      {"{漢字|かんじ}{漢字|かんじ}{漢字|かんじ}",
       TextMarks::Readings,
       {"{漢字|かんじ}{漢字|かんじ}", "{漢字|かんじ}"}},
      {"{あいうえおか|x}き",
       TextMarks::Readings,
       {"{あいうえおか|x}", "き"}},  // a base wider than the line
      // Typed by a person: braces and all are characters, broken like any text.
      {"あ{漢字|かんじ}", TextMarks::Literal, {"あ{漢字", "|かん", "じ}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(c.text, 45.0f, c.marks), c.lines);
  }
}

TEST(TextLayoutTest, PiecesPlaceReadingsCentredOverTheirBases) {
  struct Piece {
    std::string text;
    float x;
    float width;
    bool reading;
    bool operator==(const Piece&) const = default;
  };
  struct Case {
    std::string line;
    TextMarks marks;
    float width;
    std::vector<Piece> pieces;
  };
  const std::vector<Case> cases = {
      {"ab", TextMarks::Readings, 20.0f, {{"ab", 0.0f, 20.0f, false}}},
      {"a{漢|かん}b",
       TextMarks::Readings,
       30.0f,
       {{"a", 0.0f, 10.0f, false},
        {"漢", 10.0f, 10.0f, false},
        {"かん", 10.0f, 10.0f, true},
        {"b", 20.0f, 10.0f, false}}},
      // A reading wider than its base reaches half a character over each neighbour, then
      // widens the base, which stands centred under it.
      {"a{日|にちよう}b",
       TextMarks::Readings,
       30.0f,
       {{"a", 0.0f, 10.0f, false},
        {"日", 10.0f, 10.0f, false},
        {"にちよう", 5.0f, 20.0f, true},
        {"b", 20.0f, 10.0f, false}}},
      {"a{日|にちようび}b",
       TextMarks::Readings,
       35.0f,
       {{"a", 0.0f, 10.0f, false},
        {"日", 12.5f, 10.0f, false},
        {"にちようび", 5.0f, 25.0f, true},
        {"b", 25.0f, 10.0f, false}}},
      // At the line's start the pair moves in rather than reach out of the line.
      {"{漢|かんじ}",
       TextMarks::Readings,
       12.5f,
       {{"漢", 2.5f, 10.0f, false}, {"かんじ", 0.0f, 15.0f, true}}},
      // Nor over the reading before it: 問題 moves right rather than put もんだい over れんしゅう.
      {"{漢|かんじ}{字|じじ}",
       TextMarks::Readings,
       25.0f,
       {{"漢", 2.5f, 10.0f, false},
        {"かんじ", 0.0f, 15.0f, true},
        {"字", 15.0f, 10.0f, false},
        {"じじ", 15.0f, 10.0f, true}}},
      {"{日|にちよう}x",
       TextMarks::Bases,
       20.0f,
       {{"日", 0.0f, 10.0f, false}, {"x", 10.0f, 10.0f, false}}},
      {Marked("あ/い"),
       TextMarks::Readings,
       20.0f,
       {{"あ", 0.0f, 10.0f, false}, {"い", 10.0f, 10.0f, false}}},
      {"{a|b}", TextMarks::Literal, 50.0f, {{"{a|b}", 0.0f, 50.0f, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<Piece> pieces;
    const float width = ForEachPiece(c.line, TenWide, c.marks, [&](const TextPiece& piece) {
      pieces.push_back({std::string(piece.text), piece.x, piece.width, piece.reading});
    });
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(pieces, c.pieces);
  }
}

TEST(TextLayoutTest, PlainTextKeepsBasesAndTakesMalformedMarkupAsWritten) {
  struct Case {
    std::string text;
    std::string plain;
    bool hasReadings;
  };
  const std::vector<Case> cases = {
      {"{梁|はり}の上", "梁の上", true}, {Marked("あい/うえ"), "あいうえ", false},
      {"{abc", "{abc", false},        // never closed
      {"{|x}y", "{|x}y", false},      // no base
      {"{a|}", "{a|}", false},        // no reading
      {"{a\n|b}", "{a\n|b}", false},  // not on one line
      {"{a|b|c}", "{a|b|c}", false},     {"x{a|b}}", "xa}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PlainText(c.text), c.plain);
    EXPECT_EQ(HasReadings(c.text), c.hasReadings);
  }
}

}  // namespace
}  // namespace zorvella
