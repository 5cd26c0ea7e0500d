#pragma once

#include <string>

#include "pages/LessonContentParser.h"

namespace zorvella {

class Log;

// The lessons' content files, built into the application: the seven addition lessons, then the
// multiplication and division lessons in the order they are taught.
namespace LessonContentFiles {

constexpr int kLessons = 14;

// "content/lesson3.ja.txt" for lesson index 2 in Japanese.
std::string FileName(int lessonIndex, bool japanese);

// Reads the lesson's embedded file. A lesson index outside 0..kLessons - 1 throws
// std::out_of_range.
ParsedContent Load(int lessonIndex, bool japanese);

// The pages to show: the file's, or, when it cannot be used, a single page that says the
// explanation is missing, after one log line naming the file and line. A page is never shown
// half-read: the tests refuse such a file, and an application built with one still starts.
LessonContent LoadOrNotice(int lessonIndex, bool japanese, Log& log);
// The same for a file already read: its pages, or the notice page after the log line.
LessonContent UsableContent(ParsedContent parsed, int lessonIndex, bool japanese, Log& log);

}  // namespace LessonContentFiles
}  // namespace zorvella
