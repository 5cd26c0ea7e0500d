#include "platform/XmlCodec.h"

#include <boost/property_tree/xml_parser.hpp>
#include <cmath>
#include <sstream>

#include "platform/Utf8.h"
#include "platform/compat/CharConv.h"

namespace zorvella {
namespace {

namespace pt = boost::property_tree;

constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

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

[[noreturn]] void ThrowBadValue(std::string_view name, std::string_view text, const char* type) {
  throw XmlError("element <" + std::string(name) + "> holds \"" + std::string(text) +
                 "\", which is not " + type);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  Number parsed{};
  const auto [end, error] = compat::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  value = parsed;
  return true;
}

// The parser and the tree it builds recurse once per level of nesting, so a damaged file of a
// few thousand nested tags would exhaust the stack. Records nest a handful of levels; anything
// far deeper is refused before it is parsed.
constexpr int kMaxNesting = 64;

// Where the tag that opens at `at` ends, past quoted attribute values, or npos.
size_t EndOfTag(std::string_view text, size_t at) {
  char quote = 0;
  for (size_t i = at + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return std::string_view::npos;
}

// Whether elements nest deeper than `limit` anywhere in `text`. Markup this count cannot follow
// is left for the parser to reject.
bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  size_t at = text.find('<');
  while (at != std::string_view::npos) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      at = text.find("-->", at);
    } else if (rest.starts_with("<![CDATA[")) {
      at = text.find("]]>", at);
    } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
      at = text.find('>', at);
    } else if (rest.starts_with("</")) {
      --depth;
      at = text.find('>', at);
    } else {
      at = EndOfTag(text, at);
      if (at != std::string_view::npos && text[at - 1] != '/' && ++depth > limit) return true;
    }
    if (at != std::string_view::npos) at = text.find('<', at);
  }
  return false;
}

}  // namespace

std::string XmlSafeText(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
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
  node_->add(pt::ptree::path_type(std::string(name), '\0'), value ? "true" : "false");
}

void XmlOut::Put(std::string_view name, int32_t value) {
  node_->add(pt::ptree::path_type(std::string(name), '\0'), std::to_string(value));
}

void XmlOut::Put(std::string_view name, float value) {
  std::string text;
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

XmlOut XmlOut::Add(std::string_view name) {
  return XmlOut(node_->push_back({std::string(name), pt::ptree()})->second);
}

std::optional<std::string> XmlIn::Text(std::string_view name) const {
  const auto found = node_->find(std::string(name));
  if (found == node_->not_found()) return std::nullopt;
  return found->second.data();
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
    ThrowBadValue(name, *text, "a bool");
  }
}

void XmlIn::Get(std::string_view name, int32_t& value) const {
  const std::optional<std::string> text = Text(name);
  if (text && !ParseNumber(Trimmed(*text), value)) ThrowBadValue(name, *text, "a 32-bit integer");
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
    ThrowBadValue(name, *text, "a float");
  }
}

void XmlIn::Get(std::string_view name, std::string& value) const {
  if (std::optional<std::string> text = Text(name)) value = std::move(*text);
}

std::optional<XmlIn> XmlIn::Child(std::string_view name) const {
  const auto found = node_->find(std::string(name));
  if (found == node_->not_found()) return std::nullopt;
  return XmlIn(found->second);
}

std::vector<XmlIn> XmlIn::Children(std::string_view name) const {
  std::vector<XmlIn> children;
  for (const auto& [key, child] : *node_) {
    if (key == name) children.emplace_back(child);
  }
  return children;
}

namespace xml_detail {

std::string WriteDocument(const pt::ptree& root, const std::string& rootName) {
  pt::ptree document;
  pt::ptree& element = document.push_back({rootName, pt::ptree()})->second;
  element.put(pt::ptree::path_type("<xmlattr>/xmlns:xsi", '/'), kXsiNamespace);
  element.put(pt::ptree::path_type("<xmlattr>/xmlns:xsd", '/'), kXsdNamespace);
  for (const auto& child : root) element.push_back(child);
  std::ostringstream out;
  pt::write_xml(out, document, pt::xml_writer_make_settings<std::string>(' ', 2));
  return out.str();
}

pt::ptree ReadDocument(const std::string& text, const std::string& rootName) {
  if (NestsDeeperThan(text, kMaxNesting)) {
    throw XmlError("elements nest deeper than " + std::to_string(kMaxNesting) + " levels");
  }
  pt::ptree document;
  std::istringstream in(text);
  try {
    pt::read_xml(in, document, pt::xml_parser::no_comments);
  } catch (const pt::xml_parser_error& e) {
    throw XmlError("not well-formed XML: " + e.message() + " at line " + std::to_string(e.line()));
  }
  if (document.size() != 1 || document.front().first != rootName) {
    const std::string found = document.empty()      ? "none"
                              : document.size() > 1 ? std::to_string(document.size()) + " of them"
                                                    : "<" + document.front().first + ">";
    throw XmlError("expected one root element <" + rootName + ">, found " + found);
  }
  return document.front().second;
}

}  // namespace xml_detail
}  // namespace zorvella
