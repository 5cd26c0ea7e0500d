#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/XmlParser.h"

namespace zorvella {

// Records to and from XML text, byte for byte the same on every host.
//
// A document holds one record, or one list of records: an XML declaration, then a root element
// that carries the XML Schema namespaces, then one child element per field, named as the field,
// in field order, nested records and lists nested the same way, two spaces per level. Values
// are invariant: "true"/"false", decimal integers, floats in the shortest text that reads back
// the same single-precision value, strings with the XML escapes. Text that XML 1.0 cannot carry
// (invalid UTF-8, control characters other than tab, line feed and carriage return, U+FFFE and
// U+FFFF) is written as U+FFFD, and line ends as LF, so every document written reads back.
//
// Reading finds fields by name, so the order of elements does not matter; an element that is
// missing, or whose text does not parse as its field's type, leaves its field as it was (the
// record's default), unknown elements are skipped. Each of these, and anything else a rewrite
// of the record would not keep (a repeated field, text between fields, comments, attributes),
// is noted for the caller, who may keep the original; a reader that takes no notes gets an
// error for a value that does not parse instead. Text that is not well-formed XML (see
// ParseXml) or a root of another name is an error: the document as a whole is unreadable.
//
// A record type opts in by specialising XmlRecord:
//   template <> struct XmlRecord<Setting> {
//     static constexpr const char* kElement = "Setting";
//     template <class Self, class Visit> static void Fields(Self& s, Visit&& visit) {
//       visit("scale", s.scale); visit("posi", s.posi); ...
//     }
//   };
// A field is bool, int32_t, float, std::string, another record or a std::vector of records.
template <class T>
struct XmlRecord;

// What a reader found in a readable document that its record does not hold, one short phrase
// each, naming the element by its path from the root ("Setting/scale: ...").
using XmlNotes = std::vector<std::string>;

// The paths of the fields whose value a readable document did not give ("Setting/colorInited"):
// the element is missing or its text is not a value of the field's type. Such a field holds its
// default, which a caller may recompute from the fields that were read.
using XmlUnread = std::set<std::string>;

// `text` with every character XML 1.0 cannot carry, and every invalid UTF-8 sequence, replaced
// by U+FFFD, and CR LF or a lone CR as LF, as an XML reader reads them.
std::string XmlSafeText(std::string_view text);

// One element being written.
class XmlOut {
 public:
  explicit XmlOut(boost::property_tree::ptree& node) : node_(&node) {}

  void Put(std::string_view name, bool value);
  void Put(std::string_view name, int32_t value);
  void Put(std::string_view name, float value);
  void Put(std::string_view name, std::string_view value);
  // Without it a string literal would pick the bool overload.
  void Put(std::string_view name, const char* value) { Put(name, std::string_view(value)); }
  // A nested record or list element, after the ones added before.
  XmlOut Add(std::string_view name);

 private:
  boost::property_tree::ptree* node_;
};

// One element being read.
class XmlIn {
 public:
  // `notes` and `unread` may be null when nobody asks what was skipped.
  XmlIn(const boost::property_tree::ptree& node, XmlNotes* notes, std::string path,
        XmlUnread* unread = nullptr)
      : node_(&node), notes_(notes), path_(std::move(path)), unread_(unread) {}

  // Each Get leaves `value` unchanged when the element is missing, and when its text is not a
  // value of that type: a note says so, or, when nobody takes notes, XmlError is thrown.
  void Get(std::string_view name, bool& value) const;
  void Get(std::string_view name, int32_t& value) const;
  void Get(std::string_view name, float& value) const;
  void Get(std::string_view name, std::string& value) const;
  // The first child element of that name; a missing one counts as unread.
  std::optional<XmlIn> Child(std::string_view name) const;
  // Every child element of that name, in document order.
  std::vector<XmlIn> Children(std::string_view name) const;
  // Notes what this element holds besides `names`: other elements, attributes, text, and, for a
  // record (not a list of items), each name missing or repeated.
  void NoteUnread(std::span<const std::string_view> names, bool listOfItems) const;

 private:
  std::optional<std::string> Text(std::string_view name) const;
  void Note(const std::string& what) const;
  void BadValue(std::string_view name, std::string_view text, const char* type) const;
  void Unread(std::string_view name) const;
  const boost::property_tree::ptree* node_;
  XmlNotes* notes_;
  std::string path_;
  XmlUnread* unread_;
};

namespace xml_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
constexpr bool kScalar = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                         std::is_same_v<T, float> || std::is_same_v<T, std::string>;

template <class T>
void WriteFields(XmlOut& out, const T& record);
template <class T>
void ReadFields(const XmlIn& in, T& record);

template <class T>
void WriteItems(XmlOut& list, const std::vector<T>& items) {
  for (const T& item : items) {
    XmlOut element = list.Add(XmlRecord<T>::kElement);
    WriteFields(element, item);
  }
}

template <class T>
void ReadItems(const XmlIn& list, std::vector<T>& items) {
  items.clear();
  for (const XmlIn& element : list.Children(XmlRecord<T>::kElement)) {
    T item{};
    ReadFields(element, item);
    items.push_back(std::move(item));
  }
  const std::string_view item = XmlRecord<T>::kElement;
  list.NoteUnread({&item, 1}, true);
}

template <class T>
void WriteValue(XmlOut& out, std::string_view name, const T& value) {
  if constexpr (kScalar<T>) {
    out.Put(name, value);
  } else if constexpr (IsVector<T>::value) {
    XmlOut list = out.Add(name);
    WriteItems(list, value);
  } else {
    XmlOut child = out.Add(name);
    WriteFields(child, value);
  }
}

template <class T>
void ReadValue(const XmlIn& in, std::string_view name, T& value) {
  if constexpr (kScalar<T>) {
    in.Get(name, value);
  } else if (std::optional<XmlIn> child = in.Child(name)) {
    if constexpr (IsVector<T>::value) {
      ReadItems(*child, value);
    } else {
      ReadFields(*child, value);
    }
  }
}

template <class T>
void WriteFields(XmlOut& out, const T& record) {
  XmlRecord<T>::Fields(
      record, [&](std::string_view name, const auto& field) { WriteValue(out, name, field); });
}

template <class T>
void ReadFields(const XmlIn& in, T& record) {
  std::vector<std::string_view> names;
  XmlRecord<T>::Fields(record, [&](std::string_view name, auto& field) {
    names.push_back(name);
    ReadValue(in, name, field);
  });
  in.NoteUnread(names, false);
}

// The root element of a document: the record's element, or "ArrayOf" + the item's element.
template <class T>
std::string RootElement() {
  if constexpr (IsVector<T>::value) {
    return std::string("ArrayOf") + XmlRecord<typename T::value_type>::kElement;
  } else {
    return XmlRecord<T>::kElement;
  }
}

std::string WriteDocument(const boost::property_tree::ptree& root, const std::string& rootName);
boost::property_tree::ptree ReadDocument(const std::string& text, const std::string& rootName,
                                         XmlNotes* notes);

}  // namespace xml_detail

// The document of a record or a list of records.
template <class T>
std::string ToXml(const T& value) {
  const std::string rootName = xml_detail::RootElement<T>();
  boost::property_tree::ptree root;
  XmlOut out(root);
  if constexpr (xml_detail::IsVector<T>::value) {
    xml_detail::WriteItems(out, value);
  } else {
    xml_detail::WriteFields(out, value);
  }
  return xml_detail::WriteDocument(root, rootName);
}

// The record or list that `text` holds; throws XmlError when it is not a readable document of
// that kind. Fields missing from the text keep their values in `T{}`. What the record does not
// hold of the text is added to `notes`, and the fields it left at their defaults to `unread`,
// when given.
template <class T>
T FromXml(const std::string& text, XmlNotes* notes = nullptr, XmlUnread* unread = nullptr) {
  const std::string rootName = xml_detail::RootElement<T>();
  const boost::property_tree::ptree root = xml_detail::ReadDocument(text, rootName, notes);
  XmlIn in(root, notes, rootName, unread);
  T value{};
  if constexpr (xml_detail::IsVector<T>::value) {
    xml_detail::ReadItems(in, value);
  } else {
    xml_detail::ReadFields(in, value);
  }
  return value;
}

// A colour is stored as its four channels.
template <>
struct XmlRecord<Color> {
  static constexpr const char* kElement = "Color";
  template <class Self, class Visit>
  static void Fields(Self& color, Visit&& visit) {
    visit("r", color.r);
    visit("g", color.g);
    visit("b", color.b);
    visit("a", color.a);
  }
};

}  // namespace zorvella
