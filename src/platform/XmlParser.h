#pragma once

#include <boost/property_tree/ptree.hpp>
#include <stdexcept>
#include <string_view>

namespace zorvella {

// Thrown for text that is not a readable document of the expected kind.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One parsed document: the root element as the only child of `document`, each element's
// attributes under its "<xmlattr>" child and its character data as its value, as
// Boost.PropertyTree lays XML out.
struct XmlDocument {
  boost::property_tree::ptree document;
  bool hadComments = false;  // comments are skipped; a rewrite would not keep them
};

// Elements nest a handful of levels in any record; a document nested deeper than this is
// refused while it is parsed, so no input can make the parse or the tree recurse deeply.
inline constexpr int kMaxXmlNesting = 64;

// Each element and attribute costs a tree node of a few hundred bytes, many times the bytes of
// "<u/>" that make it; a document of more is refused while it is parsed, so no input can make
// the tree cost more than a few megabytes. The largest record holds a few hundred.
inline constexpr size_t kMaxXmlNodes = 10000;

// Parses `text` as a well-formed XML 1.0 document, strictly: valid UTF-8 of XML characters
// throughout, an optional byte order mark, an optional XML declaration that names no encoding
// other than UTF-8, matching end tags, unique attributes, the five predefined entities and
// character references to XML characters only. Document type declarations and processing
// instructions are refused outright (no save file holds one, and a document type is what
// entities and external resources would come from). Refuses a document nested deeper than
// kMaxXmlNesting or of more than kMaxXmlNodes elements and attributes. Throws XmlError naming
// the line.
XmlDocument ParseXml(std::string_view text);

}  // namespace zorvella
