#pragma once

#include <span>
#include <string_view>

namespace zorvella {

// A file of the content folder, built into the application.
struct EmbeddedFile {
  std::string_view name;  // its path in the source tree, "content/lesson1.ja.txt"
  std::string_view text;
};

// Every content file, in name order.
std::span<const EmbeddedFile> EmbeddedContentFiles();

}  // namespace zorvella
