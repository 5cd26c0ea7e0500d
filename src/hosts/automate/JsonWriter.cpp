/*
 * Builds JSON text by appending, with commas placed automatically. Each value or key first passes
 * BeforeValue, which consults a stack with one flag per open object or array, and a separate flag
 * for a key still waiting for its value. Callers must pair each Begin with its own End, as the
 * stack does not record which kind is open.
 */
#include "hosts/automate/JsonWriter.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/Utf8.h"

namespace zorvella {

void JsonWriter::BeforeValue() {
  // A value right after its key takes no comma, as the key has already placed it. At the top level
  // the stack is empty and nothing is separated.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasValue_.empty()) {
    if (hasValue_.back()) text_ += ',';
    hasValue_.back() = true;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  hasValue_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  // Also refuses to close while a key still lacks its value.
  if (hasValue_.empty() || afterKey_) throw std::logic_error("no object to end");
  hasValue_.pop_back();
  text_ += '}';
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  hasValue_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  if (hasValue_.empty() || afterKey_) throw std::logic_error("no array to end");
  hasValue_.pop_back();
  text_ += ']';
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  AppendEscaped(text_, key);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendEscaped(text_, value);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  // JSON has no infinity or NaN. This comes before BeforeValue because Null calls it itself, and a
  // second call could add a stray comma.
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  char buffer[64];
  // Rounded to a tenth; "-0" reads oddly, so a value that rounds to zero is written as 0.
  const double rounded = std::round(value * 10.0) / 10.0;
  std::snprintf(buffer, sizeof buffer, "%.1f", rounded == 0.0 ? 0.0 : rounded);
  std::string_view written(buffer);
  // Whole numbers lose their fraction: 12.04 is written as 12, and 12.34 as 12.3.
  if (written.size() > 2 && written.substr(written.size() - 2) == ".0") {
    written.remove_suffix(2);
  }
  text_ += written;
  return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

// For quoting inside a message; when that message is written with String, these quotes are escaped
// once more.
std::string JsonWriter::Quote(std::string_view value) {
  std::string out;
  AppendEscaped(out, value);
  return out;
}

void JsonWriter::AppendEscaped(std::string& out, std::string_view value) {
  out += '"';
  for (size_t at = 0; at < value.size();) {
    const char c = value[at];
    if (static_cast<unsigned char>(c) >= 0x80) {
      // A command line may carry any bytes, and they come back in error messages: a byte that
      // is not part of a well-formed UTF-8 sequence becomes U+FFFD, so every answer is UTF-8.
      const size_t start = at;
      // DecodeUtf8 moves the position on, and the loop relies on that to end.
      if (DecodeUtf8(value, at)) {
        out.append(value.substr(start, at - start));
      } else {
        AppendUtf8(out, kReplacementCharacter);
      }
      continue;
    }
    ++at;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') {
          char escape[8];
          // Six characters and the terminator fit the buffer of eight.
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace zorvella
