/*
 * Checks ParseXml from both sides: documents it must read, with the text and attribute values that
 * come out, and documents it must refuse by throwing XmlError. Accepted texts are inspected
 * through the returned XmlDocument, whose tree holds the root as its first entry. Refused texts
 * need no expected result beyond the exception, and the wording of the message is pinned once, on
 * a single mismatched tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/XmlParser.h"

namespace zorvella {
namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(XmlParserTest, WellFormedDocumentsAreReadWithTheirTextResolved) {
  struct Case {
    std::string text;
    std::string rootText;  // the root's character data as read
  };
  // Line ends are normalised before references are resolved: a literal CR LF or lone CR is read as
  // one newline, while &#13; keeps its carriage return. CDATA goes the other way and leaves &amp;
  // as five characters.
  const std::vector<Case> cases = {
      {"<a/>", ""},
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>x</a>\n", "x"},
      {"<?xml version='1.0' encoding='UTF-8' standalone='yes' ?><a>x</a>", "x"},
      {"<?xml version=\"1.1\"?><a>x</a>", "x"},
      {"<!-- first --><a>1<!-- inside -->2</a><!-- last -->", "12"},
      {"<a>&lt;&gt;&amp;&apos;&quot;&#65;&#x42;&#x1F600;</a>", "<>&'\"AB\xF0\x9F\x98\x80"},
      {"<a><![CDATA[<b>&amp;]]></a>", "<b>&amp;"},
      {"<a>line\r\nend\rcr&#13;</a>", "line\nend\ncr\r"},
      {"<a >そろばん</a >", "そろばん"},
      {"<\xC3\xA9l\xC3\xA9ment/>", ""},
  };
  for (const Case& c : cases) {
    const XmlDocument parsed = ParseXml(c.text);
    // Comments and the XML declaration outside the root must not become siblings of it. The
    // assertion also has to stop the test here, because front() on an empty tree is undefined.
    ASSERT_EQ(parsed.document.size(), 1u) << c.text;
    EXPECT_EQ(parsed.document.front().second.data(), c.rootText) << c.text;
  }
  // A literal tab in an attribute value is read as a space, but a tab written as &#9; survives.
  const XmlDocument attributes = ParseXml("<a x=\"1 &amp;\t2\" y='&#9;'/>");
  const auto& attributesOfA = attributes.document.front().second.get_child("<xmlattr>");
  EXPECT_EQ(attributesOfA.get<std::string>("x"), "1 & 2");
  EXPECT_EQ(attributesOfA.get<std::string>("y"), "\t");
  EXPECT_TRUE(ParseXml("<a><!--x--></a>").hadComments);
  EXPECT_FALSE(ParseXml("<a>x</a>").hadComments);
}

// Each of these is refused as a whole; none may crash or recurse whatever its size.
TEST(XmlParserTest, DocumentsThatAreNotWellFormedOrNotAcceptedAreRefused) {
  // The byte escapes are broken UTF-8: C0 AF is an overlong slash and ED A0 80 encodes a
  // surrogate.
  const std::vector<std::string> texts = {
      "",
      "   ",
      "text",
      "<a>",
      "<a></b>",
      "<scale>12</scalf>",
      "<a><b></a></b>",
      "<a/><b/>",
      "<a/>trailing",
      "<a x=1/>",
      "<a x=\"1\" x=\"2\"/>",
      "<a x=\"<\"/>",
      "<a x=\"1\"y=\"2\"/>",
      "<1a/>",
      "<a\xFF/>",
      "<a>\xC0\xAF</a>",
      "<a>\xED\xA0\x80</a>",
      "<a>bell\x07</a>",
      "<a>&nosuch;</a>",
      "<a>&#0;</a>",
      "<a>&#xFFFE;</a>",
      "<a>&#x110000;</a>",
      "<a>&#99999999999999999999;</a>",
      "<a>&amp</a>",
      "<a>& amp;</a>",
      "<a>]]></a>",
      "<a><!-- a -- b --></a>",
      "<a><!-- open</a>",
      "<a><![CDATA[open</a>",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>",
      "<?xml version=\"1.0\" encoding=\"us-ascii\"?><a/>",
      "<?xml version=\"2.0\"?><a/>",
      "<?xml encoding=\"utf-8\"?><a/>",
      "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>",
      " <?xml version=\"1.0\"?><a/>",
      "<a/><?xml version=\"1.0\"?>",
      "<?pi data?><a/>",
      "<a><?pi data?></a>",
      "<!DOCTYPE a><a/>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
      "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
      "<a><!ELEMENT b ANY></a>",
      // Markup that once hid end tags from a nesting count ahead of a recursive parser.
      "<a><?x " + Repeated("</a>", 50000) + "?>" + Repeated("<a>", 50000) +
          Repeated("</a>", 50000) + "</a>",
      "<!DOCTYPE x [" + Repeated("</a>", 50000) + "]>" + Repeated("<a>", 50000) +
          Repeated("</a>", 50000),
      Repeated("<a>", 65) + Repeated("</a>", 65),
      Repeated("<a>", 1000000),
  };
  for (const std::string& text : texts) {
    // The excerpt keeps a failure readable, since the longest text is three million characters.
    EXPECT_THROW(ParseXml(text), XmlError) << text.substr(0, 200);
  }
  // Together with the refused 65 levels this fixes the nesting limit at exactly 64.
  EXPECT_NO_THROW(ParseXml(Repeated("<a>", 64) + Repeated("</a>", 64)));
}

TEST(XmlParserTest, ErrorsNameWhatAndTheLine) {
  try {
    ParseXml("<a>\n<b>\n</c>\n</a>");
    FAIL();
  } catch (const XmlError& e) {
    EXPECT_STREQ(e.what(), "not well-formed XML: </c> does not close <b> at line 3");
  }
}

}  // namespace
}  // namespace zorvella
