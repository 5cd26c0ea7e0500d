/*
 * Turns XML text into a Boost property tree in one forward pass, or throws XmlError with a line
 * number. ParseXml runs a short-lived Parser whose methods share one read position: each looks at
 * the text there, moves past what it accepts and fails on the rest. The characters of the whole
 * text are checked first; then the byte order mark, the declaration, comments, the root element
 * and trailing comments are taken in that order. The tree grows as start tags are met, and text
 * and resolved references go straight into the node or value being filled.
 */
#include "platform/XmlParser.h"

#include <string>
#include <vector>

#include "platform/Utf8.h"

namespace zorvella {
namespace {

namespace pt = boost::property_tree;

// The surrogates 0xD800 to 0xDFFF fall in the gap between the ranges. Character references are
// tested here too, so "&#xD800;" is refused just as a raw control character is.
bool IsXmlCharacter(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// A digit, '-' or '.' cannot start a name, so "<1a>" fails. The ranges step over 0xD7 and 0xF7,
// the multiplication and division signs.
bool IsNameStart(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ':' || c == '_';
  return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
         (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameCharacter(char32_t c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Empty text does not count as digits, which is what makes "&#;" and the version "1." fail.
bool IsDigits(std::string_view text, bool hex) {
  if (text.empty()) return false;
  for (const char c : text) {
    const bool digit =
        (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    if (!digit) return false;
  }
  return true;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Appends character data with its line ends as XML reads them: CR LF and a lone CR become LF.
void AppendText(std::string& out, std::string_view chars) {
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] != '\r') {
      out += chars[i];
    } else {
      out += '\n';
      if (i + 1 < chars.size() && chars[i + 1] == '\n') ++i;
    }
  }
}

// Holds a view of the caller's text, which must outlive the parse, and is good for one Parse call
// because the position and counters are not reset. The position never passes the end of the text,
// as Next relies on.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  XmlDocument Parse() {
    CheckCharacters();
    Take("\xEF\xBB\xBF");
    // The space after "<?xml" matters: "<?xml-stylesheet" is a processing instruction, and is left
    // for Misc to refuse.
    if (Next("<?xml") && at_ + 5 < text_.size() && IsSpace(text_[at_ + 5])) Declaration();
    Misc();
    if (AtEnd()) Fail("the document has no root element");
    if (!Next("<") || Next("</")) Fail("expected the root element");
    XmlDocument result;
    Elements(result.document);
    Misc();
    if (!AtEnd()) Fail("content after the root element");
    // Read only after the second Misc, so that a comment behind the root element counts as well.
    result.hadComments = hadComments_;
    return result;
  }

 private:
  // The line is that of the current position, so callers move the position to the offending spot
  // before failing. Only line feeds are counted.
  [[noreturn]] void Fail(const std::string& what, const char* kind = "not well-formed XML") const {
    size_t line = 1;
    for (size_t i = 0; i < at_ && i < text_.size(); ++i) line += text_[i] == '\n';
    throw XmlError(std::string(kind) + ": " + what + " at line " + std::to_string(line));
  }

  void CountNode() {
    if (++nodes_ > kMaxXmlNodes) {
      Fail("more than " + std::to_string(kMaxXmlNodes) + " elements and attributes",
           "too large to read");
    }
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  // Near the end of the text compare sees a shorter piece and reports a difference, so no length
  // check is needed; a position past the end would throw std::out_of_range.
  bool Next(std::string_view s) const { return text_.compare(at_, s.size(), s) == 0; }
  bool Take(std::string_view s) {
    if (!Next(s)) return false;
    at_ += s.size();
    return true;
  }
  void Expect(std::string_view s) {
    if (!Take(s)) Fail("expected '" + std::string(s) + "'");
  }
  bool SkipSpace() {
    const size_t start = at_;
    while (!AtEnd() && IsSpace(text_[at_])) ++at_;
    return at_ > start;
  }

  // Every byte is checked once up front, so the steps below may decode without checking.
  void CheckCharacters() {
    for (size_t i = 0; i < text_.size();) {
      const auto byte = static_cast<unsigned char>(text_[i]);
      if (byte >= 0x20 && byte < 0x80) {
        ++i;
        continue;
      }
      const size_t start = i;
      const std::optional<char32_t> c = DecodeUtf8(text_, i);
      if (!c || !IsXmlCharacter(*c)) {
        at_ = start;
        Fail(c ? "a character XML does not allow" : "invalid UTF-8");
      }
    }
  }

  // Needs at least one character left. Sets `next` past the character but leaves the position
  // alone, so that Name can reject a character without consuming it.
  char32_t PeekCharacter(size_t& next) const {
    next = at_;
    const auto byte = static_cast<unsigned char>(text_[at_]);
    if (byte < 0x80) {
      ++next;
      return byte;
    }
    return *DecodeUtf8(text_, next);
  }

  std::string Name() {
    const size_t start = at_;
    size_t next = at_;
    if (AtEnd() || !IsNameStart(PeekCharacter(next))) Fail("expected a name");
    at_ = next;
    while (!AtEnd() && IsNameCharacter(PeekCharacter(next))) at_ = next;
    return std::string(text_.substr(start, at_ - start));
  }

  // version, then encoding and standalone, each optional, in that order.
  void Declaration() {
    at_ += 5;
    std::string value;
    const auto pseudoAttribute = [&](std::string_view name) {
      const size_t start = at_;
      if (!SkipSpace() || !Take(name)) {
        // Gives back the white space too. In a declaration with version and standalone only, the
        // failed try for encoding would otherwise eat the space that standalone requires before
        // it.
        at_ = start;
        return false;
      }
      SkipSpace();
      Expect("=");
      SkipSpace();
      const char quote = AtEnd() ? 0 : text_[at_];
      if (quote != '"' && quote != '\'') Fail("expected a quoted value");
      const size_t end = text_.find(quote, at_ + 1);
      if (end == std::string_view::npos) Fail("a value of the XML declaration is not closed");
      value = text_.substr(at_ + 1, end - at_ - 1);
      at_ = end + 1;
      return true;
    };
    if (!pseudoAttribute("version")) Fail("the XML declaration names no version");
    if (!value.starts_with("1.") || !IsDigits(std::string_view(value).substr(2), false)) {
      Fail("XML version " + value + " is not known");
    }
    if (pseudoAttribute("encoding") && !EqualsIgnoringAsciiCase(value, "UTF-8")) {
      Fail("the encoding " + value + " is not accepted: save files are UTF-8");
    }
    if (pseudoAttribute("standalone") && value != "yes" && value != "no") {
      Fail("standalone must be yes or no");
    }
    SkipSpace();
    Expect("?>");
  }

  // Comments and white space, before and after the root element.
  void Misc() {
    for (;;) {
      SkipSpace();
      if (Next("<!--")) {
        Comment();
      } else if (Next("<?")) {
        Fail("processing instructions are not accepted");
      } else if (Next("<!")) {
        Fail("document type declarations are not accepted");
      } else {
        return;
      }
    }
  }

  void Comment() {
    // Searching starts behind the opening "<!--", so its own dashes cannot close it: "<!-->" is
    // not a complete comment.
    at_ += 4;
    const size_t dashes = text_.find("--", at_);
    if (dashes == std::string_view::npos) Fail("a comment is not closed");
    at_ = dashes;
    if (dashes + 2 >= text_.size() || text_[dashes + 2] != '>') Fail("'--' inside a comment");
    at_ = dashes + 3;
    hadComments_ = true;
  }

  // The root element and everything in it, without recursion: `open` holds the elements whose
  // end tags are still to come, and refuses to grow past the nesting limit.
  void Elements(pt::ptree& document) {
    struct Open {
      std::string name;
      pt::ptree* node;
    };
    std::vector<Open> open;
    pt::ptree* parent = &document;
    // Each round reads one start tag, with the position on its '<'; the inner loop then consumes
    // content until the next start tag or until the root is closed.
    do {
      ++at_;  // the '<' of a start tag
      std::string name = Name();
      CountNode();
      // The pointers kept to this node stay valid while siblings are added, since a property tree
      // does not move its children on push_back.
      pt::ptree& node = parent->push_back({name, pt::ptree()})->second;
      Attributes(node);
      if (!Take("/>")) {
        Expect(">");
        open.push_back({std::move(name), &node});
        // Only elements with a separate end tag are counted: inside 64 open elements "<a/>" still
        // passes, while "<a>" fails.
        if (open.size() > static_cast<size_t>(kMaxXmlNesting)) {
          Fail("elements nest deeper than " + std::to_string(kMaxXmlNesting) + " levels");
        }
      }
      while (!open.empty()) {
        pt::ptree& current = *open.back().node;
        if (AtEnd()) Fail("<" + open.back().name + "> is not closed");
        // Longer openings are tested before their prefixes: "</", "<!--" and "<![CDATA[" must come
        // before "<!" and "<", or they would be taken for a declaration or a start tag.
        if (Take("</")) {
          const std::string closing = Name();
          if (closing != open.back().name) {
            Fail("</" + closing + "> does not close <" + open.back().name + ">");
          }
          SkipSpace();
          Expect(">");
          open.pop_back();
        } else if (Next("<!--")) {
          Comment();
        } else if (Take("<![CDATA[")) {
          const size_t end = text_.find("]]>", at_);
          if (end == std::string_view::npos) Fail("a CDATA section is not closed");
          AppendText(current.data(), text_.substr(at_, end - at_));
          at_ = end + 3;
        } else if (Next("<?")) {
          Fail("processing instructions are not accepted");
        } else if (Next("<!")) {
          Fail("declarations are not accepted inside an element");
        } else if (Next("<")) {
          parent = &current;
          break;
        } else if (Next("&")) {
          // A resolved reference bypasses AppendText, so "&#13;" stays a carriage return where a
          // raw one becomes a line feed.
          Reference(current.data());
        } else {
          // The character here is neither '<' nor '&', so the run holds at least one character and
          // the loop moves on.
          size_t end = text_.find_first_of("<&", at_);
          if (end == std::string_view::npos) end = text_.size();
          const std::string_view chars = text_.substr(at_, end - at_);
          if (const size_t bad = chars.find("]]>"); bad != std::string_view::npos) {
            at_ += bad;
            Fail("']]>' in text");
          }
          AppendText(current.data(), chars);
          at_ = end;
        }
      }
    } while (!open.empty());
  }

  void Attributes(pt::ptree& node) {
    pt::ptree* attributes = nullptr;
    for (;;) {
      const bool spaced = SkipSpace();
      if (Next(">") || Next("/>")) return;
      if (!spaced) Fail("expected a space before an attribute");
      const std::string name = Name();
      SkipSpace();
      Expect("=");
      SkipSpace();
      std::string value = AttributeValue();
      CountNode();
      // The holder is made only for the first attribute, so an element without attributes has no
      // such child. Its name cannot clash with an element, because '<' never starts a name.
      if (attributes == nullptr) attributes = &node.push_back({"<xmlattr>", pt::ptree()})->second;
      if (attributes->find(name) != attributes->not_found()) {
        Fail("the attribute " + name + " appears twice");
      }
      attributes->push_back({name, pt::ptree(std::move(value))});
    }
  }

  // A quoted value with its references resolved and each white-space character a space.
  std::string AttributeValue() {
    const char quote = AtEnd() ? 0 : text_[at_];
    if (quote != '"' && quote != '\'') Fail("expected a quoted attribute value");
    ++at_;
    std::string value;
    for (;;) {
      if (AtEnd()) Fail("an attribute value is not closed");
      const char c = text_[at_];
      if (c == quote) break;
      if (c == '<') Fail("'<' in an attribute value");
      if (c == '&') {
        Reference(value);
        continue;
      }
      // Steps onto the line feed while `c` is still the carriage return, so the pair gives one
      // space, not two.
      if (c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
      value += IsSpace(c) ? ' ' : c;
      ++at_;
    }
    ++at_;
    return value;
  }

  void Reference(std::string& out) {
    // This may find a semicolon far beyond the reference; the digit check and the position check
    // below catch that, as in "&lt b;", where the name ends before the semicolon.
    const size_t semicolon = text_.find(';', at_);
    if (semicolon == std::string_view::npos) Fail("a reference is not closed");
    if (Take("&#")) {
      const bool hex = Take("x");
      const std::string_view digits = text_.substr(at_, semicolon - at_);
      if (!IsDigits(digits, hex)) Fail("a malformed character reference");
      char32_t c = 0;
      for (const char digit : digits) {
        // Setting bit 0x20 lowers a letter, so 'F' gives 'f' - 'a' + 10 = 15. "&#x41;" thus adds
        // up to 4 * 16 + 1 = 65, the letter 'A'.
        const int value = digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
        c = c * (hex ? 16 : 10) + static_cast<char32_t>(value);
        // Stops before a long run of digits can wrap around to an allowed value; the check after
        // the loop then refuses the number.
        if (c > 0x10FFFF) break;
      }
      if (!IsXmlCharacter(c)) Fail("a character reference to a character XML does not allow");
      AppendUtf8(out, c);
      at_ = semicolon + 1;
      return;
    }
    ++at_;
    const std::string name = Name();
    if (at_ != semicolon) Fail("a malformed entity reference");
    static constexpr std::pair<std::string_view, char> kPredefined[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& [entity, c] : kPredefined) {
      if (name == entity) {
        out += c;
        at_ = semicolon + 1;
        return;
      }
    }
    Fail("the entity &" + name + "; is not defined");
  }

  std::string_view text_;
  size_t at_ = 0;
  size_t nodes_ = 0;
  bool hadComments_ = false;
};

}  // namespace

XmlDocument ParseXml(std::string_view text) { return Parser(text).Parse(); }

}  // namespace zorvella
