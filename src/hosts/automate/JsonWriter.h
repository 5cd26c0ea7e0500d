#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvella {

// Writes one JSON value into a string, on one line. Commas and nesting are kept by the writer:
//   JsonWriter json;
//   json.BeginObject().Key("board").Number(25).Key("texts").BeginArray().EndArray().EndObject();
//   json.text()   // {"board":25,"texts":[]}
// Strings are UTF-8 and pass through as they are, but for the bytes of a malformed sequence,
// each written as U+FFFD; quotes, backslashes and control characters are escaped. A number that is
// not finite is written as null, which JSON can hold.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view value);
  // Up to one decimal, without a trailing ".0": boxes in reference units read as 12 or 12.5.
  JsonWriter& Number(double value);
  JsonWriter& Integer(long long value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  const std::string& text() const { return text_; }

  // `value` as a JSON string literal, quotes included.
  static std::string Quote(std::string_view value);

 private:
  // Writes the comma that separates this value from the one before it at the same level.
  void BeforeValue();
  static void AppendEscaped(std::string& out, std::string_view value);

  std::string text_;
  // Per open object or array: whether it holds a value yet.
  std::vector<bool> hasValue_;
  bool afterKey_ = false;
};

}  // namespace zorvella
