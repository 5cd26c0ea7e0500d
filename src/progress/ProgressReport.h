#pragma once

#include <cstdint>
#include <string>

#include "core/ProgressRecord.h"

namespace zorvella {

class FileSystem;
class Log;

// The parent's page: one self-contained, printable HTML page with what the progress screen
// shows (the calendar of eight weeks, every technique's mastery by group, the time attack's best
// times), its charts as inline SVG.
namespace ProgressReport {

inline constexpr const char* kFileName = "/progress-report.html";

std::string Html(const Progress& record, int32_t today, bool japanese);

// Writes the page to `path` as an output file (never through a link, never into a device or a
// pipe, see FileSystem::WriteOutputFile); a failure is logged. Returns whether it was written.
bool Write(FileSystem& files, const std::string& path, const Progress& record, int32_t today,
           bool japanese, Log& log);

}  // namespace ProgressReport
}  // namespace zorvella
