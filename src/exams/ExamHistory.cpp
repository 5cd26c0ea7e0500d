/*
 * Converts between a sitting and its kept record: RecordOf reduces a sitting to its section points
 * and time, and PastSittings walks the records from the last stored to the first, judging each
 * anew against its format.
 */
#include "exams/ExamHistory.h"

#include <string>

namespace zorvella::exams {

std::vector<PastSitting> PastSittings(const ExamRecord& record, const ExamFormat* only) {
  std::vector<PastSitting> past;
  for (auto at = record.sittings.rbegin(); at != record.sittings.rend(); ++at) {
    ExamBody body;
    if (!ParseBodyKey(at->body, body)) continue;
    const ExamFormat* format = FindExamFormat(body, at->level);
    if (format == nullptr || format->sections.size() != at->sections.size()) continue;
    // Compared by address, so `only` must point at the very format FindExamFormat returns; an
    // equal copy would match nothing.
    if (only != nullptr && format != only) continue;
    std::vector<int> points;
    int total = 0;
    for (const ExamSectionPoints& section : at->sections) {
      points.push_back(section.points);
      total += section.points;
    }
    // Abandoned is tested first, so a sitting left halfway is never shown as passed, even with
    // enough points.
    const SittingOutcome outcome = at->abandoned                  ? SittingOutcome::Abandoned
                                   : PassesPaper(*format, points) ? SittingOutcome::Passed
                                                                  : SittingOutcome::Failed;
    past.push_back({format, &*at, outcome, total});
  }
  return past;
}

ExamSittingRecord RecordOf(const ExamSitting& sitting, bool abandoned, int32_t day) {
  ExamSittingRecord kept;
  kept.body = std::string(BodyKey(sitting.format().body));
  kept.level = sitting.format().level;
  for (const SectionMarks& marks : sitting.Marks().sections)
    kept.sections.push_back({marks.points});
  kept.seconds = sitting.SecondsUsed();
  kept.day = day;
  kept.abandoned = abandoned;
  return kept;
}

}  // namespace zorvella::exams
