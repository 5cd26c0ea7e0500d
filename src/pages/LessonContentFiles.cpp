/*
 * Turns a lesson index and a language into pages that can be shown. The name built from the two is
 * looked up among the embedded files and the text found is parsed. A missing file and a faulty one
 * both come back as a ParsedContent with an error, which UsableContent turns into a log line and a
 * one-page notice. An index out of range is thrown instead.
 */
#include "pages/LessonContentFiles.h"

#include <stdexcept>

#include "pages/EmbeddedContent.h"
#include "platform/Log.h"

namespace zorvella::LessonContentFiles {

std::string FileName(int lessonIndex, bool japanese) {
  if (lessonIndex < 0 || lessonIndex >= kLessons) {
    throw std::out_of_range("lesson index " + std::to_string(lessonIndex));
  }
  return "content/lesson" + std::to_string(lessonIndex + 1) + (japanese ? ".ja" : ".en") + ".txt";
}

ParsedContent Load(int lessonIndex, bool japanese) {
  const std::string name = FileName(lessonIndex, japanese);
  for (const EmbeddedFile& file : EmbeddedContentFiles()) {
    if (file.name == name) return ParseLessonContent(name, file.text);
  }
  ParsedContent missing;
  missing.error = ContentError{name, 0, "the file is missing from the build"};
  return missing;
}

LessonContent LoadOrNotice(int lessonIndex, bool japanese, Log& log) {
  return UsableContent(Load(lessonIndex, japanese), lessonIndex, japanese, log);
}

LessonContent UsableContent(ParsedContent parsed, int lessonIndex, bool japanese, Log& log) {
  // Past this line the error is known to be set, so it can be dereferenced below.
  if (parsed.ok()) return std::move(parsed.content);
  log.Error("lesson pages: " + parsed.error->Describe());
  const std::string number = std::to_string(lessonIndex + 1);
  LessonContent notice;
  Page page;
  if (japanese) {
    notice.title = "レッスン" + number;
    page.heading = "レッスン" + number;
    page.paragraphs = {"この\u200b説明の\u200bページを\u200b読みこめませんでした。",
                       "練習は\u200bそのまま\u200bできます。"};
  } else {
    notice.title = "Lesson " + number;
    page.heading = "Lesson " + number;
    page.paragraphs = {"The explanation pages of this lesson could not be read.",
                       "The practice works as usual."};
  }
  notice.pages.push_back(std::move(page));
  return notice;
}

}  // namespace zorvella::LessonContentFiles
