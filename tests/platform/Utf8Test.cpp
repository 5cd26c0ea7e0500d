/*
 * Checks the decoding of UTF-8, bad bytes included, and the helpers that count UTF-16 units,
 * remove the last character and cut a text to a limit. Where decoding fails it passes over a
 * single byte, so the text after the damage is still read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Utf8.h"

namespace zorvella {
namespace {

TEST(Utf8Test, MalformedSequencesDecodeAsNothingAndResynchronise) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> characters;
  };
  // A bad sequence gives one replacement for each of its bytes: ED A0 80 would be U+D800, is
  // refused at ED, and the two bytes left are strays. Literals are split where a hex digit follows
  // an escape, which would otherwise take it in.
  const std::vector<Case> cases = {
      {"a\xE3\x81\x82", {U'a', U'あ'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xE3\x81", {0xFFFD, 0xFFFD}},  // cut short at the end
      {"\xE3"
       "a",
       {0xFFFD, U'a'}},                                        // continuation byte missing
      {"\x80z", {0xFFFD, U'z'}},                               // a stray continuation byte
      {"\xC0\xAF", {0xFFFD, 0xFFFD}},                          // over-long "/"
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},              // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    std::vector<char32_t> decoded;
    size_t position = 0;
    // Ends only because DecodeUtf8 moves position on even when it returns no character.
    while (position < c.bytes.size())
      decoded.push_back(DecodeUtf8(c.bytes, position).value_or(kReplacementCharacter));
    EXPECT_EQ(decoded, c.characters);
  }
}

TEST(Utf8Test, CountsAndCutsWholeCodePoints) {
  struct Case {
    std::string text;
    size_t units;
    std::string afterPop;
  };
  // The emoji is one code point but two UTF-16 units, so "a😀" counts 3 and a single pop takes all
  // four of its bytes.
  const std::vector<Case> cases = {
      {"", 0, ""},  {"abc", 3, "ab"},          {"そろばん", 4, "そろば"}, {"a😀", 3, "a"},
      {"é", 1, ""}, {"a\xE3\x81", 3, "a\xE3"},  // a truncated sequence: its bytes count and go one
                                                // by one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
    std::string popped = c.text;
    PopLastCodePoint(popped);
    EXPECT_EQ(popped, c.afterPop) << c.text;
  }
  // The limit is in units, the result in bytes. Two units would split the emoji's pair, so only
  // "a" fits; three take it whole, 1 + 4 bytes.
  EXPECT_EQ(PrefixWithinUtf16Units("a😀b", 2), 1u);
  EXPECT_EQ(PrefixWithinUtf16Units("a😀b", 3), 5u);
}

}  // namespace
}  // namespace zorvella
