#pragma once

#include <optional>
#include <string_view>

#include "pages/LessonContent.h"

namespace zorvella {

// Reads a lesson's content file (its format is described in content/README.md). A file is
// taken whole or not at all: on the first error the result holds no pages, only the error with
// the file's name and line.
struct ParsedContent {
  LessonContent content;
  std::optional<ContentError> error;

  bool ok() const { return !error.has_value(); }
};

ParsedContent ParseLessonContent(std::string_view fileName, std::string_view text);

// The keyword of a technique in the content files, and back.
std::string_view TechniqueKeyword(Technique technique);
std::optional<Technique> TechniqueFromKeyword(std::string_view keyword);

}  // namespace zorvella
