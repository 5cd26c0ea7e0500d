/*
 * Turns records into XML text and back by way of a Boost property tree. For writing, XmlOut fills
 * the tree and WriteDocument adds the root's schema attributes, then has AppendElement print it
 * recursively. For reading, ReadDocument parses the text and checks the root's name, and XmlIn
 * then looks values up by element name. A missing element leaves the caller's variable as it was,
 * so callers set their defaults before Get. Readers made by Child and Children share their
 * parent's notes and unread set, under a longer path.
 */
#include "platform/XmlCodec.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <cmath>

#include "platform/Utf8.h"
#include "platform/compat/CharConv.h"

namespace zorvella {
namespace {

namespace pt = boost::property_tree;

constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

// Surrogates and values past U+10FFFF need no test here, because DecodeUtf8 has already refused
// them.
bool XmlAllows(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return c != 0xFFFE && c != 0xFFFF;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A value quoted in a note or an error: on one line, short, and cut only between characters.
std::string Quoted(std::string_view text) {
  constexpr size_t kMostBytes = 40;
  size_t cut = text.size();
  if (cut > kMostBytes) {
    // Byte 40 is the first one left out; if it continues a character, the cut moves back to that
    // character's lead byte. A three-byte character at bytes 39 to 41 gives a cut of 39.
    cut = kMostBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string quoted = "\"" + std::string(text.substr(0, cut));
  std::replace_if(
      quoted.begin(), quoted.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; },
      ' ');
  return quoted + (cut < text.size() ? "...\"" : "\"");
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  // from_chars takes no leading plus, so "+5" is read as "5". "+-5" keeps its plus and is
  // therefore refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  // Parsed into a local so that a failure leaves `value` alone. The whole text must be used up:
  // "3.5" read as an integer stops at the point and fails.
  Number parsed{};
  const auto [end, error] = compat::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  value = parsed;
  return true;
}

// Text as XML character data. Text of spaces alone has its first written as a character
// reference, so that a reader that trims spaces still gives them back.
void AppendEscaped(std::string& out, const std::string& text) {
  if (text.empty()) return;
  if (text.find_first_not_of(' ') == std::string::npos) {
    out += "&#32;";
    // The reference stands for the first space, so three spaces become the reference and two plain
    // ones.
    out.append(text.size() - 1, ' ');
    return;
  }
  constexpr const char* kMarkup = "<>&\"'";
  for (size_t at = 0; at < text.size();) {
    // Plain runs are copied whole; each markup character becomes its entity.
    const size_t markup = std::min(text.find_first_of(kMarkup, at), text.size());
    out.append(text, at, markup - at);
    if (markup == text.size()) break;
    switch (text[markup]) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      // Only the apostrophe is left of the characters in kMarkup; one added there needs its own
      // case, or it would be written as an apostrophe.
      default:
        out += "&apos;";
        break;
    }
    at = markup + 1;
  }
}

void AppendIndent(std::string& out, int depth) { out.append(static_cast<size_t>(depth) * 2, ' '); }

// One element of a record's tree and everything under it, laid out as the save files always
// were: two spaces a level, a value on its element's line, an element with neither value nor
// children as <name/>, each child on a line of its own. The tree holds a value or children
// per element, never both, and attributes only on the root.
void AppendElement(std::string& out, const std::string& name, const pt::ptree& node, int depth) {
  constexpr const char* kAttributes = "<xmlattr>";
  AppendIndent(out, depth);
  out += '<' + name;
  // Attributes belong inside the opening tag, so this first pass writes them and merely notes
  // whether there are children; a second pass writes those once the tag is closed.
  bool hasChildren = false;
  for (const auto& [key, child] : node) {
    if (key != kAttributes) {
      hasChildren = true;
      continue;
    }
    for (const auto& [attribute, value] : child) {
      out += ' ' + attribute + "=\"";
      AppendEscaped(out, value.data());
      out += '"';
    }
  }
  if (!hasChildren && node.data().empty()) {
    out += "/>\n";
    return;
  }
  out += '>';
  if (hasChildren) {
    out += '\n';
    for (const auto& [key, child] : node) {
      if (key != kAttributes) AppendElement(out, key, child, depth + 1);
    }
    AppendIndent(out, depth);
  } else {
    AppendEscaped(out, node.data());
  }
  out += "</" + name + ">\n";
}

}  // namespace

std::string XmlSafeText(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // XML readers turn CR LF and a lone CR into LF. Doing it before writing means the stored text
    // equals what is read back.
    if (text[i] == '\r') {
      safe += '\n';
      i += i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      continue;
    }
    const std::optional<char32_t> c = DecodeUtf8(text, i);
    if (c && XmlAllows(*c)) {
      AppendUtf8(safe, *c);
    } else {
      AppendUtf8(safe, kReplacementCharacter);
    }
  }
  return safe;
}

void XmlOut::Put(std::string_view name, bool value) {
  // The separator '\0' makes the name a single key; with the default one, "a.b" would become b
  // inside a. add() appends even when the name is already there, where put() would overwrite.
  node_->add(pt::ptree::path_type(std::string(name), '\0'), std::string(value ? "true" : "false"));
}

void XmlOut::Put(std::string_view name, int32_t value) {
  node_->add(pt::ptree::path_type(std::string(name), '\0'), std::to_string(value));
}

void XmlOut::Put(std::string_view name, float value) {
  std::string text;
  // These three spellings are the ones Get for a float matches, letter case included.
  if (std::isnan(value)) {
    text = "NaN";
  } else if (std::isinf(value)) {
    text = value > 0 ? "INF" : "-INF";
  } else {
    char buffer[32];
    const auto result = compat::to_chars(buffer, buffer + sizeof buffer, value);
    text.assign(buffer, result.ptr);
  }
  node_->add(pt::ptree::path_type(std::string(name), '\0'), text);
}

void XmlOut::Put(std::string_view name, std::string_view value) {
  node_->add(pt::ptree::path_type(std::string(name), '\0'), XmlSafeText(value));
}

// The empty child enters the tree first and the returned writer works on that stored node.
// Repeated names are kept side by side, which is how a list gets its items.
XmlOut XmlOut::Add(std::string_view name) {
  return XmlOut(node_->push_back({std::string(name), pt::ptree()})->second);
}

// The lookup behind every Get. An empty element yields an empty string, not nullopt, so a string
// is overwritten with "" while a number or bool is reported as a bad value.
std::optional<std::string> XmlIn::Text(std::string_view name) const {
  const auto found = node_->find(std::string(name));
  if (found == node_->not_found()) {
    Unread(name);
    return std::nullopt;
  }
  if (!found->second.empty()) Note("<" + std::string(name) + "> holds markup besides its value");
  return found->second.data();
}

void XmlIn::Note(const std::string& what) const {
  // A damaged file may hold a million stray elements; a few notes say enough.
  constexpr size_t kMostNotes = 20;
  // Notes 0 to 19 are written in full, the next call adds "and more", and with 21 held the rest
  // are dropped. The limit counts the shared list, not this reader's own notes.
  if (notes_ == nullptr || notes_->size() > kMostNotes) return;
  notes_->push_back(notes_->size() < kMostNotes ? path_ + ": " + what : "and more");
}

void XmlIn::BadValue(std::string_view name, std::string_view text, const char* type) const {
  const std::string what =
      "<" + std::string(name) + "> holds " + Quoted(text) + ", which is not " + type;
  // Without notes nobody could tell that a default stands in for the value.
  if (notes_ == nullptr) throw XmlError("element " + what);
  Unread(name);
  Note(what + "; its default is used");
}

void XmlIn::Unread(std::string_view name) const {
  if (unread_ != nullptr) unread_->insert(path_ + "/" + std::string(name));
}

// Compares the element with `names` in both directions: children that no name covers, then names
// with no child or several.
void XmlIn::NoteUnread(std::span<const std::string_view> names, bool listOfItems) const {
  for (const auto& [key, child] : *node_) {
    if (key == "<xmlattr>") {
      for (const auto& [attribute, value] : child) {
        // Both name and value must match what WriteDocument puts on the root; the same prefix
        // bound to another address is noted.
        const bool schema = (attribute == "xmlns:xsi" && value.data() == kXsiNamespace) ||
                            (attribute == "xmlns:xsd" && value.data() == kXsdNamespace);
        if (!schema) Note("the attribute " + attribute + " is not kept");
      }
    } else if (std::find(names.begin(), names.end(), key) == names.end()) {
      Note("unknown element <" + key + ">");
    }
  }
  if (!Trimmed(node_->data()).empty()) Note("text between the elements is not kept");
  // In a list, repeated or absent items are normal, so the counts are not checked.
  if (listOfItems) return;
  for (const std::string_view name : names) {
    const size_t count = node_->count(std::string(name));
    if (count == 0) {
      Note("no <" + std::string(name) + ">; its default is used");
    } else if (count > 1) {
      Note("<" + std::string(name) + "> appears " + std::to_string(count) +
           " times; the first is used");
    }
  }
}

void XmlIn::Get(std::string_view name, bool& value) const {
  const std::optional<std::string> text = Text(name);
  if (!text) return;
  const std::string_view word = Trimmed(*text);
  if (word == "true" || word == "1") {
    value = true;
  } else if (word == "false" || word == "0") {
    value = false;
  } else {
    BadValue(name, *text, "a bool");
  }
}

void XmlIn::Get(std::string_view name, int32_t& value) const {
  const std::optional<std::string> text = Text(name);
  if (text && !ParseNumber(Trimmed(*text), value)) BadValue(name, *text, "a 32-bit integer");
}

void XmlIn::Get(std::string_view name, float& value) const {
  const std::optional<std::string> text = Text(name);
  if (!text) return;
  const std::string_view word = Trimmed(*text);
  if (word == "INF") {
    value = INFINITY;
  } else if (word == "-INF") {
    value = -INFINITY;
  } else if (word == "NaN") {
    value = NAN;
  } else if (!ParseNumber(word, value) || !std::isfinite(value)) {
    // from_chars also takes "inf" and "nan" spelt otherwise; the writer never spells them so.
    BadValue(name, *text, "a float");
  }
}

void XmlIn::Get(std::string_view name, std::string& value) const {
  // Not trimmed, unlike the other types: spaces around a string are part of its value.
  if (std::optional<std::string> text = Text(name)) value = std::move(*text);
}

std::optional<XmlIn> XmlIn::Child(std::string_view name) const {
  const auto found = node_->find(std::string(name));
  if (found == node_->not_found()) {
    Unread(name);
    return std::nullopt;
  }
  return XmlIn(found->second, notes_, path_ + "/" + std::string(name), unread_);
}

// The index counts matching children only, from 0, so paths tell equal names apart. Finding none
// gives an empty vector and, unlike Child, records nothing as unread.
std::vector<XmlIn> XmlIn::Children(std::string_view name) const {
  std::vector<XmlIn> children;
  for (const auto& [key, child] : *node_) {
    if (key == name) {
      const std::string index = "[" + std::to_string(children.size()) + "]";
      children.emplace_back(child, notes_, path_ + "/" + key + index, unread_);
    }
  }
  return children;
}

namespace xml_detail {

std::string WriteDocument(const pt::ptree& root, const std::string& rootName) {
  // Built as a separate tree so that the attributes can be added without changing the caller's
  // `root`.
  pt::ptree element;
  element.put(pt::ptree::path_type("<xmlattr>/xmlns:xsi", '/'), std::string(kXsiNamespace));
  element.put(pt::ptree::path_type("<xmlattr>/xmlns:xsd", '/'), std::string(kXsdNamespace));
  for (const auto& child : root) element.push_back(child);
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  AppendElement(out, rootName, element, 0);
  return out;
}

pt::ptree ReadDocument(const std::string& text, const std::string& rootName, XmlNotes* notes) {
  XmlDocument parsed = ParseXml(text);
  const pt::ptree& document = parsed.document;
  if (document.front().first != rootName) {
    throw XmlError("expected the root element <" + rootName + ">, found <" +
                   document.front().first + ">");
  }
  if (parsed.hadComments && notes != nullptr)
    notes->push_back(rootName + ": comments are not kept");
  // Returned by value, as the parsed document ends with this call.
  return document.front().second;
}

}  // namespace xml_detail
}  // namespace zorvella
