#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextLayout.h"

namespace zorvella {
namespace {

// Every character is 10 wide, so a width of 45 holds four.
std::vector<std::string> Lines(std::string_view text, float maxWidth) {
  std::vector<TextLine> lines;
  BreakLines(
      text, maxWidth, [](char32_t) { return 10.0f; }, lines);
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

}  // namespace
}  // namespace zorvella
