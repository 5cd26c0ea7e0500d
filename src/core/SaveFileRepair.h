#pragma once

#include <vector>

#include "core/ApplicationData.h"
#include "platform/XmlCodec.h"

namespace zorvella {

// What a record read from a save file needs before the application may rely on it: the entries
// that an older or damaged file lacks, and each value brought into the range the application
// works in. Each change adds a note saying what was changed, so the caller can log it and keep
// the original file.
void RepairRecord(std::vector<ApplicationData::LessonState>& lessons, XmlNotes& notes);
void RepairRecord(ApplicationData::Setting& setting, XmlNotes& notes);
void RepairRecord(std::vector<ApplicationData::TimeAttackRank>& ranking, XmlNotes& notes);
void RepairRecord(ApplicationData::UserRate& rate, XmlNotes& notes);
// Days in order, one entry each, at most Progress::kMostDays (the oldest fall away); counts of
// 0 or more with no more right than tried; estimates 0 to 1; each technique once.
void RepairRecord(Progress& progress, XmlNotes& notes);

// A log line's summary of `notes`: the first few, and how many more there were.
std::string SummaryOf(const XmlNotes& notes);

}  // namespace zorvella
