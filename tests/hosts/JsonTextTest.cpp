// The JSON the automation writes, and the JSON string literals its commands take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hosts/automate/CommandText.h"
#include "hosts/automate/JsonWriter.h"

namespace zorvella {
namespace {

// Each text is written and then parsed back, so an escape the writer produces but the parser
// doesn't understand fails here too.
TEST(JsonWriterTest, EscapesWhatJsonCannotHoldAndPassesUtf8Through) {
  struct Case {
    std::string text;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"two\nlines\r\ttab", R"("two\nlines\r\ttab")"},
      {std::string("nul\0bell\a", 9), R"("nul\u0000bell\u0007")"},
      {"\x1f\x7f", R"("\u001f\u007f")"},
      {"\b\f", R"("\b\f")"},
      {"そろばん 1", "\"そろばん 1\""},
      {"/", R"("/")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonWriter::Quote(c.text), c.json);
    std::string back;
    std::string error;
    ASSERT_TRUE(ParseJsonString(c.json, back, error)) << error;
    EXPECT_EQ(back, c.text) << "what is written reads back the same";
  }
}

TEST(JsonWriterTest, WritesEachByteOfAMalformedSequenceAsTheReplacementCharacter) {
  struct Case {
    std::string text;
    std::string json;
  };
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  // One replacement stands for one bad byte, not for one bad sequence, so the four bytes of F4 90
  // 80 80 give four. In the last case E9 announces a longer sequence but a quote follows: E9 alone
  // is replaced, and the quote must still be escaped or it would end the literal early.
  const std::vector<Case> cases = {
      {"Caf\xE9", "\"Caf" + r + "\""},                          // Latin-1, not UTF-8
      {"\xFF\xFE", "\"" + r + r + "\""},                        // never in UTF-8
      {std::string("\x80") + "a", "\"" + r + "a\""},            // a stray continuation byte
      {"\xE3\x81", "\"" + r + r + "\""},                        // cut short
      {"\xC0\xAF", "\"" + r + r + "\""},                        // over-long "/"
      {"\xED\xA0\x80", "\"" + r + r + r + "\""},                // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", "\"" + r + r + r + r + "\""},        // past U+10FFFF
      {"\xE3\x81\x9D\xE9\"", "\"\xE3\x81\x9D" + r + "\\\"\""},  // good bytes stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonWriter::Quote(c.text), c.json);
  }
}

TEST(JsonWriterTest, SeparatesAndNestsValues) {
  JsonWriter json;
  // Numbers keep at most one decimal: 12.0 is written as 12, 12.25 as 12.3, and -0.04 rounds to 0
  // without a minus sign. NaN has no JSON form and becomes null.
  json.BeginObject()
      .Key("ok")
      .Bool(true)
      .Key("texts")
      .BeginArray()
      .BeginObject()
      .Key("w")
      .Number(12.0)
      .EndObject()
      .Number(12.25)
      .Number(-0.04)
      .Number(std::nan(""))
      .EndArray()
      .Key("board")
      .Null()
      .Key("n")
      .Integer(-7)
      .Key("empty")
      .BeginObject()
      .EndObject()
      .EndObject();
  EXPECT_EQ(json.text(),
            R"({"ok":true,"texts":[{"w":12},12.3,0,null],"board":null,"n":-7,"empty":{}})");
  // Closing an object that was never opened throws instead of writing unbalanced text.
  EXPECT_THROW(JsonWriter().EndObject(), std::logic_error);
}

TEST(ParseJsonStringTest, ReadsEscapesAndRefusesMalformedLiterals) {
  std::string text;
  std::string error;
  // The pair is joined as 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00 - 0xDC00) = 0x1F600.
  ASSERT_TRUE(ParseJsonString(R"("\u305d\u308d \ud83d\ude00 \/")", text, error)) << error;
  EXPECT_EQ(text, "そろ 😀 /") << "a surrogate pair is one code point";

  // The surrogate cases are a high half alone, the halves in the wrong order, and a high half
  // followed by an ordinary escape. A lone quote can't both open and close a literal.
  const std::vector<std::string> bad = {
      R"(no quotes)",      R"("unclosed)", R"("trailing" x)", R"("\q")",
      R"("\u12")",         R"("\u12g4")",  R"("\ud800")",     R"("\ude00\ud800")",
      R"("\ud800\u0041")", "\"raw\ttab\"", R"("ends in \)",   R"(")",
  };
  for (const std::string& literal : bad) {
    SCOPED_TRACE(literal);
    EXPECT_FALSE(ParseJsonString(literal, text, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(CommandTextTest, SplitsANameFromItsArguments) {
  // The trailing \r is what a line with a Windows ending leaves behind; it is trimmed with the
  // outer spaces, while spaces inside the arguments stay.
  const CommandText command = CommandText::Split("  tap   Start the test \r");
  EXPECT_EQ(command.name, "tap");
  EXPECT_EQ(command.rest, "Start the test");

  std::vector<double> numbers;
  EXPECT_TRUE(CommandText::Split("drag 1 2.5  -3 4e1 0.5").Numbers(5, numbers));
  EXPECT_EQ(numbers, (std::vector<double>{1, 2.5, -3, 40, 0.5}));
  // The count must match exactly and each word must be a whole finite number, so a surplus number,
  // a letter and inf are all refused.
  EXPECT_FALSE(CommandText::Split("tap 1 2 3").Numbers(2, numbers));
  EXPECT_FALSE(CommandText::Split("tap 1 x").Numbers(2, numbers));
  EXPECT_FALSE(CommandText::Split("tap 1 inf").Numbers(2, numbers));
  EXPECT_FALSE(CommandText::Split("tap 12 34").Numbers(1, numbers));
}

}  // namespace
}  // namespace zorvella
