/*
 * Writes records as XML and reads them back, checking the exact text, the round trip and what
 * becomes of documents that were edited or damaged. Two small records name their fields in
 * XmlRecord specialisations, and ToXml and FromXml both work from that one list. A reader given
 * XmlNotes notes a value it cannot parse and goes on with the default; without notes the same
 * value throws XmlError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/XmlCodec.h"
#include "platform/compat/Bit.h"

namespace zorvella {
namespace {

// The item type of the list in Sample. The defaulted comparison lets tests compare whole records,
// and lists of them, in one expectation.
struct Entry {
  std::string name;
  int32_t time = 0;
  bool operator==(const Entry&) const = default;
};

// Has one field of each kind the tests cover: the simple values, text, a colour with elements of
// its own and a list of records. The defaults here are what a reader leaves in place for a missing
// element.
struct Sample {
  bool flag = false;
  int32_t count = 0;
  float ratio = 0.0f;
  std::string text;
  Color color;
  std::vector<Entry> entries;
  bool operator==(const Sample&) const = default;
};

}  // namespace

// A specialisation cannot stand in the unnamed namespace, since the template belongs to zorvella,
// so that namespace is closed before this one and opened again after both.
template <>
struct XmlRecord<Entry> {
  // Names each item in a list and is also part of the root's name when a list is written by
  // itself, as in ArrayOfEntry.
  static constexpr const char* kElement = "Entry";
  template <class Self, class Visit>
  static void Fields(Self& e, Visit&& visit) {
    visit("name", e.name);
    visit("time", e.time);
  }
};

template <>
struct XmlRecord<Sample> {
  static constexpr const char* kElement = "Sample";
  // Self is deduced, so one list of fields can serve a const record and one to be filled. The
  // order of the visits is the order of the elements written, and the strings are their names:
  // after a change to one, documents with the old name fall back to the default.
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("flag", s.flag);
    visit("count", s.count);
    visit("ratio", s.ratio);
    visit("text", s.text);
    visit("color", s.color);
    visit("entries", s.entries);
  }
};

namespace {

// Repeats the declaration and root that ToXml writes, character for character, so it serves both
// as expected output and as input. The body brings its own indentation.
std::string Document(const std::string& body, const char* root = "Sample") {
  return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<") + root +
         " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n" +
         body + "</" + root + ">\n";
}

// `levels` elements nested in one another, around `inner`.
std::string Nested(int levels, const std::string& inner = "") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<n>";
  text += inner;
  for (int i = 0; i < levels; ++i) text += "</n>";
  return text;
}

TEST(XmlCodecTest, WritesFieldsInOrderIndentedUnderTheNamespacedRoot) {
  // The text has each of the three characters that come out escaped here. Whole floats are
  // expected without a decimal point, 1 and not 1.0.
  Sample sample{true, -42, 0.5f, "a<b & \"c\"", {1.0f, 0.0f, 0.25f, 1.0f}, {{"x", 7}}};
  EXPECT_EQ(ToXml(sample), Document("  <flag>true</flag>\n"
                                    "  <count>-42</count>\n"
                                    "  <ratio>0.5</ratio>\n"
                                    "  <text>a&lt;b &amp; &quot;c&quot;</text>\n"
                                    "  <color>\n"
                                    "    <r>1</r>\n"
                                    "    <g>0</g>\n"
                                    "    <b>0.25</b>\n"
                                    "    <a>1</a>\n"
                                    "  </color>\n"
                                    "  <entries>\n"
                                    "    <Entry>\n"
                                    "      <name>x</name>\n"
                                    "      <time>7</time>\n"
                                    "    </Entry>\n"
                                    "  </entries>\n"));
  EXPECT_EQ(FromXml<Sample>(ToXml(sample)), sample);
}

TEST(XmlCodecTest, ListsAreArrayOfTheirItemsAndAnEmptyListIsAnEmptyElement) {
  const std::vector<Entry> entries = {{"a", 1}, {"b", 2}};
  const std::string text = ToXml(entries);
  // The space belongs to the search: the namespace attributes follow the name, so a longer name
  // would not match.
  EXPECT_NE(text.find("<ArrayOfEntry "), std::string::npos);
  EXPECT_EQ(FromXml<std::vector<Entry>>(text), entries);

  const std::string empty = ToXml(Sample{});
  EXPECT_NE(empty.find("  <entries/>\n"), std::string::npos);
  EXPECT_TRUE(FromXml<Sample>(empty).entries.empty());
}

TEST(XmlCodecTest, TextRoundTripsWithEscapesAndNonAsciiCharacters) {
  // "&amp;" has to be written as "&amp;amp;" so that decoding it once gives the original back.
  // Texts of spaces alone must survive too, although the spaces between elements are only layout.
  const std::vector<std::string> texts = {
      "",
      "plain",
      "<>&\"'",
      "&amp; is not decoded twice",
      "  leading and trailing spaces  ",
      "   ",
      "tab\tand\nline feed",
      "そろばん太郎",
      "Ærøskøbing",
      "\xF0\x9F\x98\x80 four bytes",
      "]]> end of a CDATA section",
  };
  for (const std::string& text : texts) {
    Sample sample;
    sample.text = text;
    // The same text goes through a list item as well, where the surrounding indentation is deeper.
    sample.entries = {{text, 1}};
    const Sample back = FromXml<Sample>(ToXml(sample));
    EXPECT_EQ(back.text, text);
    EXPECT_EQ(back.entries.at(0).name, text);
  }
}

TEST(XmlCodecTest, CharactersXmlCannotCarryAreReplacedSoTheDocumentReadsBack) {
  struct Case {
    std::string text;
    std::string written;
  };
  // U+FFFD in UTF-8, the replacement character.
  const std::string r = "\xEF\xBF\xBD";
  // Bytes that are not valid UTF-8 are replaced one by one, so the surrogate's three bytes give
  // three marks. U+FFFE is well formed but not allowed in XML, so it gives one. CR LF and a lone
  // CR both become a line feed. The nul needs an explicit length, as the string would otherwise
  // end there.
  const std::vector<Case> cases = {
      {std::string("nul\0end", 7), "nul" + r + "end"},
      {"bell\x07", "bell" + r},
      {"escape\x1B[0m", "escape" + r + "[0m"},
      {"form\x0C"
       "feed\x0B",
       "form" + r + "feed" + r},
      {"lone surrogate \xED\xA0\x80", "lone surrogate " + r + r + r},
      {"bad byte \xFF", "bad byte " + r},
      {"truncated \xE3\x81", "truncated " + r + r},
      {"overlong \xC0\xAF", "overlong " + r + r},
      {"above U+10FFFF \xF4\x90\x80\x80", "above U+10FFFF " + r + r + r + r},
      {"noncharacter \xEF\xBF\xBE", "noncharacter " + r},
      {"kept: DEL \x7F and \xE3\x81\x82", "kept: DEL \x7F and \xE3\x81\x82"},
      {"line\r\nends\r", "line\nends\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlSafeText(c.text), c.written);
    Sample sample;
    // The raw text is stored here, not the cleaned one, so this shows that the writer does the
    // replacing by itself.
    sample.text = c.text;
    EXPECT_EQ(FromXml<Sample>(ToXml(sample)).text, c.written);
  }
}

TEST(XmlCodecTest, FloatsReadBackAsTheSameSinglePrecisionValue) {
  std::vector<float> values = {0.0f,
                               -0.0f,
                               1.0f,
                               0.1f,
                               142.0f / 255.0f,
                               35.0f / 255.0f,
                               5.0f / 255.0f,
                               1e-10f,
                               3.4028235e38f,
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
  // A fixed seed gives the same values on every run. Taking random bits rather than random numbers
  // spreads the values over all exponents, from tiny to huge.
  std::mt19937 bits(1234);
  while (values.size() < 5000) {
    const float value = compat::bit_cast<float>(static_cast<uint32_t>(bits()));
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const float value : values) {
    Sample sample;
    sample.ratio = value;
    const float back = FromXml<Sample>(ToXml(sample)).ratio;
    // Compares bits, because == would accept 0 for -0. NaN is checked by itself below, since only
    // its being NaN has to survive.
    ASSERT_EQ(compat::bit_cast<uint32_t>(back), compat::bit_cast<uint32_t>(value)) << value;
  }
  Sample nan;
  nan.ratio = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(std::isnan(FromXml<Sample>(ToXml(nan)).ratio));
  Sample tenth;
  tenth.ratio = 0.1f;
  // The text is the shortest that reads back as the same float, not the longer decimal expansion
  // of its exact value.
  EXPECT_NE(ToXml(tenth).find("<ratio>0.1</ratio>"), std::string::npos);
}

TEST(XmlCodecTest, ReaderFindsFieldsByNameAndKeepsDefaultsForMissingOnes) {
  // Fields come in another order, with an unknown element among them, spaces around a number and 1
  // for true. Only g is given for the colour, so r and b stay 0 and a stays 1; the entry without a
  // name keeps an empty one.
  const Sample reordered = FromXml<Sample>(
      Document("  <unknown>ignored</unknown>\n  <entries><Entry><time>3</time></Entry></entries>\n"
               "  <count> 12 </count>\n  <flag>1</flag>\n  <color><g>0.5</g></color>\n"));
  EXPECT_TRUE(reordered.flag);
  EXPECT_EQ(reordered.count, 12);
  EXPECT_EQ(reordered.ratio, 0.0f);
  EXPECT_EQ(reordered.text, "");
  EXPECT_EQ(reordered.color, (Color{0.0f, 0.5f, 0.0f, 1.0f}));
  EXPECT_EQ(reordered.entries, (std::vector<Entry>{{"", 3}}));

  // Nesting is counted by elements only: comments, sections and empty tags add nothing.
  const std::string markup = "<!-- <a><b> --><![CDATA[<c><d>]]><e/><f g=\"&lt;h>\"></f>";
  EXPECT_EQ(FromXml<Sample>(Document(Nested(60, markup) + "<count>4</count>\n")).count, 4);
}

// Whatever a rewrite of the record would lose is noted, with the element's path; a document the
// writer wrote notes nothing.
TEST(XmlCodecTest, TheReaderNotesWhatTheRecordDoesNotHold) {
  XmlNotes none;
  FromXml<Sample>(ToXml(Sample{true, 3, 0.5f, "t", {}, {{"x", 1}}}), &none);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(none.empty()) << none.front();

  struct Case {
    std::string body;
    std::string note;  // one of the notes
  };
  // Together these parts hold every field, so each case differs from a complete document in one
  // respect. Some cases replace the flag by taking substr(17), which skips the 17 characters of
  // "<flag>true</flag>"; all has to keep beginning with exactly that.
  const std::string all = "<flag>true</flag><count>1</count><ratio>0</ratio><text/>";
  const std::string color = "<color><r>0</r><g>0</g><b>0</b><a>1</a></color>";
  const std::string full = all + color + "<entries/>";
  // 2147483648 is one more than a 32-bit integer holds. Infinity itself survives the float test
  // above, so it is the spelling "inf" that is refused. In a note the line break in a value
  // becomes a space and the value is cut after 40 characters, here "1 " and 38 nines.
  const std::vector<Case> cases = {
      {all + color, "Sample: no <entries>; its default is used"},
      {full + "<cuont>2</cuont>", "Sample: unknown element <cuont>"},
      {full + "<count>2</count>", "Sample: <count> appears 2 times; the first is used"},
      {all + "<color><r>0</r><g>0</g><b>0</b></color><entries/>",
       "Sample/color: no <a>; its default is used"},
      {all + color + "<entries><Entry><name/><time>1</time></Entry><Entyr/></entries>",
       "Sample/entries: unknown element <Entyr>"},
      {all + color + "<entries><Entry><name/></Entry></entries>",
       "Sample/entries/Entry[0]: no <time>; its default is used"},
      {full + "stray", "Sample: text between the elements is not kept"},
      {full + "<!-- a remark -->", "Sample: comments are not kept"},
      {"<flag x=\"1\">true</flag>" + full.substr(17),
       "Sample: <flag> holds markup besides its value"},
      // A value that does not parse is one field lost, not the whole document.
      {"<flag>yes</flag>" + full.substr(17),
       "Sample: <flag> holds \"yes\", which is not a bool; its default is used"},
      {"<flag>true</flag><count>2147483648</count><ratio>0</ratio><text/>" + color + "<entries/>",
       "Sample: <count> holds \"2147483648\", which is not a 32-bit integer; its default is used"},
      {all + "<color><r>inf</r><g>0</g><b>0</b><a>1</a></color><entries/>",
       "Sample/color: <r> holds \"inf\", which is not a float; its default is used"},
      {"<flag>true</flag><count>1\n" + std::string(50, '9') + "</count><ratio>0</ratio><text/>" +
           color + "<entries/>",
       "Sample: <count> holds \"1 " + std::string(38, '9') +
           "...\", which is not a 32-bit integer; its default is used"},
  };
  for (const Case& c : cases) {
    XmlNotes notes;
    FromXml<Sample>(Document(c.body), &notes);
    // Looks for the expected note anywhere in the list, so a case still passes if its document
    // gives rise to others too.
    EXPECT_NE(std::find(notes.begin(), notes.end(), c.note), notes.end())
        << c.body << "\n"
        << (notes.empty() ? "no notes" : notes.front());
  }

  XmlNotes notes;
  // The good count stands between two bad values and is still read, while flag and ratio keep
  // their defaults.
  const Sample rest =
      FromXml<Sample>(Document("<flag>yes</flag><count>7</count><ratio>x</ratio>"), &notes);
  EXPECT_FALSE(rest.flag);
  EXPECT_EQ(rest.count, 7);
  EXPECT_EQ(rest.ratio, 0.0f);
}

TEST(XmlCodecTest, UnreadableDocumentsThrow) {
  // The cut at 120 characters falls inside the root's opening tag. An empty count is an error
  // rather than 0, and 1e50 is beyond the range of a float. Other cases have the wrong root, a
  // second root or an end tag that does not match.
  const std::vector<std::string> texts = {
      "",
      "not xml at all",
      Document("  <flag>true</flag>\n").substr(0, 120),
      Document("  <flag>true</flag>\n", "Other"),
      // A value that does not parse, when no notes are taken that could tell of it.
      Document("  <flag>yes</flag>\n"),
      Document("  <count>12a</count>\n"),
      Document("  <count>2147483648</count>\n"),
      Document("  <count></count>\n"),
      Document("  <ratio>abc</ratio>\n"),
      Document("  <ratio>1e50</ratio>\n"),
      Document("  <color><r>inf</r></color>\n"),
      Document("") + "<Sample/>",
      Document("  <count>12</cuont>\n"),
      // Deep enough to exhaust the stack of a recursive parser.
      Document(Nested(100000)),
  };
  for (const std::string& text : texts) {
    EXPECT_THROW(FromXml<Sample>(text), XmlError) << text;
  }
}

}  // namespace
}  // namespace zorvella
