/*
 * Turns a learner's answers into points per section and a verdict for the whole paper. MarkPaper
 * counts right answers, then hands the section points to PassesPaper, which can also be called
 * with points alone.
 */
#include "problems/ExamMarking.h"

namespace zorvella::exams {

PaperMarks MarkPaper(const ExamPaper& paper, const PaperAnswers& answers) {
  PaperMarks marks;
  std::vector<int> points;
  for (size_t s = 0; s < paper.sections.size(); ++s) {
    const ExamSection& section = paper.sections[s];
    SectionMarks sectionMarks;
    for (size_t p = 0; p < section.problems.size(); ++p) {
      // The size checks come first, so a short answer list is never read past its end; an empty
      // optional never equals a number.
      if (s < answers.size() && p < answers[s].size() &&
          answers[s][p] == section.problems[p].answer) {
        ++sectionMarks.right;
      }
    }
    sectionMarks.points = sectionMarks.right * section.format->pointsEach;
    // Under a combined total the section's mark is 0, so this is always true there.
    sectionMarks.passed = sectionMarks.points >= section.format->passPoints;
    marks.points += sectionMarks.points;
    points.push_back(sectionMarks.points);
    marks.sections.push_back(sectionMarks);
  }
  marks.passed = PassesPaper(*paper.format, points);
  return marks;
}

bool PassesPaper(const ExamFormat& format, std::span<const int> sectionPoints) {
  if (sectionPoints.size() != format.sections.size()) return false;
  if (format.rule == PassRule::Combined) {
    int total = 0;
    for (const int points : sectionPoints) total += points;
    return total >= format.passPoints;
  }
  // Points do not carry over: 150, 150 and 90 fail against marks of 100.
  for (size_t s = 0; s < sectionPoints.size(); ++s) {
    if (sectionPoints[s] < format.sections[s].passPoints) return false;
  }
  return true;
}

}  // namespace zorvella::exams
