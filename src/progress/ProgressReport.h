#pragma once

#include <cstdint>
#include <string>

#include "core/AnswerLogRecord.h"
#include "core/AnzanRecord.h"
#include "core/ExamRecord.h"
#include "core/ProgressRecord.h"

namespace zorvella {

class FileSystem;
class Log;

// The parent's page: one self-contained, printable HTML page with what the progress screen
// shows (the calendar of eight weeks, every technique's mastery by group, the time attack's best
// times, the grade exams' estimates and the mock exams sat), its charts as inline SVG.
namespace ProgressReport {

inline constexpr const char* kFileName = "/progress-report.html";
// The answer log's export: written beside the page on disk, and carried in the page's link.
inline constexpr const char* kAnswerLogName = "answer-log.csv";

// With `answers` that hold rows, the page ends with a link that downloads their export; with
// `ladder`, it shows the flash-anzan ladder and the hidden-beads problems.
std::string Html(const Progress& record, int32_t today, bool japanese,
                 const AnswerLog* answers = nullptr, const AnzanRecord* ladder = nullptr,
                 const ExamRecord& sittings = {});
// The export of the answer log: a header line, then its rows.
std::string AnswerLogCsv(const AnswerLog& answers);

// Writes the page to `path`, and the answer log's export beside it when it holds rows, each as
// an output file (never through a link, never into a device or a pipe, see
// FileSystem::WriteOutputFile); a failure is logged. Returns whether both were written.
bool Write(FileSystem& files, const std::string& path, const Progress& record, int32_t today,
           bool japanese, Log& log, const AnswerLog& answers = {},
           const AnzanRecord* ladder = nullptr, const ExamRecord& sittings = {});

}  // namespace ProgressReport
}  // namespace zorvella
