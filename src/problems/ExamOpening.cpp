/*
 * Links exam papers to the multiplication and division lessons. LessonsNeeded matches each lesson
 * against the sections, ExamOpens requires all of the matches to be passed, and ProductOf converts
 * a drawn problem to the lessons' form.
 */
#include "problems/ExamOpening.h"

#include <algorithm>

namespace zorvella::exams {

using LessonProblem::Operation;
using LessonProblem::ProductLessonRule;

namespace {

// With 4 digits in all and a second number fixed at 1, a lesson of 3 and 1 digits is asked for,
// while one of 2 and 2 fits the total but not the second number.
bool AsksFor(const SectionFormat& section, const ProductLessonRule& lesson) {
  const Operation operation =
      section.kind == SectionKind::Division ? Operation::Divide : Operation::Multiply;
  return section.kind != SectionKind::Mitori && lesson.operation == operation &&
         lesson.leftDigits + lesson.rightDigits <= section.totalDigits &&
         (section.secondDigits == 0 || lesson.rightDigits <= section.secondDigits);
}

}  // namespace

std::vector<int> LessonsNeeded(const ExamFormat& format) {
  std::vector<int> lessons;
  for (const ProductLessonRule& lesson : LessonProblem::ProductLessons()) {
    if (std::any_of(format.sections.begin(), format.sections.end(),
                    [&](const SectionFormat& section) { return AsksFor(section, lesson); })) {
      lessons.push_back(lesson.lesson);
    }
  }
  return lessons;
}

bool ExamOpens(const ExamFormat& format, const std::function<bool(int lesson)>& passed) {
  const std::vector<int> lessons = LessonsNeeded(format);
  // An empty list gives true, so a paper of みとり算 only is open to everyone.
  return std::all_of(lessons.begin(), lessons.end(), passed);
}

LessonProblem::ProductProblem ProductOf(const ExamProblem& problem) {
  const Operation operation =
      problem.kind == SectionKind::Division ? Operation::Divide : Operation::Multiply;
  // Anything without exactly two numbers becomes a problem of two zeros, so callers should check
  // the kind first.
  if (problem.kind == SectionKind::Mitori || problem.rows.size() != 2) return {operation, 0, 0};
  return {operation, static_cast<int32_t>(problem.rows[0]), static_cast<int32_t>(problem.rows[1])};
}

}  // namespace zorvella::exams
