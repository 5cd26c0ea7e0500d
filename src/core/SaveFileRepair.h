#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ApplicationData.h"
#include "platform/XmlCodec.h"

namespace zorvella {

// What a repair knows of the moment it runs: today, when the record was read from a file, so
// that days a clock set far ahead once wrote are brought back to it.
struct RepairContext {
  std::optional<int32_t> today;
};

// What a record read from a save file needs before the application may rely on it: the entries
// that an older or damaged file lacks, each value brought into the range the application works
// in, and a record the application itself could have written. Each change adds a note saying
// what was changed, so the caller can log it and keep the original file.
//
// `unread` names the fields the file did not give (see XmlUnread). A field lost that way costs
// that field only: where the others tell what it held, it is recomputed from them, in the
// learner's favour, rather than left at its default.
void RepairRecord(std::vector<ApplicationData::LessonState>& lessons, const XmlUnread& unread,
                  XmlNotes& notes);
// The multiplication and division lessons: the same rules, but the first opens only with the
// last lesson of LessonList.xml, which this file does not hold.
void RepairRecord(ApplicationData::ProductLessons& record, const XmlUnread& unread,
                  XmlNotes& notes);
void RepairRecord(ApplicationData::Setting& setting, const XmlUnread& unread, XmlNotes& notes);
// Each category sorted by time, fastest first, times within what the stopwatch counts, ranks
// dense and nothing below the kept ranks.
void RepairRecord(std::vector<ApplicationData::TimeAttackRank>& ranking, XmlNotes& notes);
void RepairRecord(ApplicationData::UserRate& rate, XmlNotes& notes);
void RepairRecord(ApplicationData::Preference& preference, XmlNotes& notes);
// Days in order, one entry each, within the calendar, at most Progress::kMostDays (the oldest
// fall away); each day's counts and times within what a learner can make in a day, with no more
// right than tried; estimates 0 to 1; each technique once. Given today, a day after tomorrow is
// one a clock set ahead wrote: its totals move into today's entry.
void RepairRecord(Progress& progress, XmlNotes& notes, const RepairContext& context = {});
void RepairRecord(Progress& progress, const XmlUnread&, XmlNotes& notes,
                  const RepairContext& context);
// At most AnswerLog::kMostRows rows, the newest kept.
void RepairRecord(AnswerLog& log, XmlNotes& notes);
// One entry per level of the ladder; points 0 to 100, the best no lower than the last, a test
// counted for any points; the pace in its range.
void RepairRecord(AnzanRecord& anzan, XmlNotes& notes);

// A record none of whose fields is derived from another: nothing to recompute.
template <class T>
void RepairRecord(T& record, const XmlUnread&, XmlNotes& notes) {
  RepairRecord(record, notes);
}

// A record whose repair does not depend on the day.
template <class T>
void RepairRecord(T& record, const XmlUnread& unread, XmlNotes& notes, const RepairContext&) {
  RepairRecord(record, unread, notes);
}

// A log line's summary of `notes`: the first few, and how many more there were.
std::string SummaryOf(const XmlNotes& notes);

}  // namespace zorvella
