#pragma once

#include <string>

#include "problems/ExamPaper.h"

namespace zorvella {
class FileSystem;
class Log;
}  // namespace zorvella

namespace zorvella::exams {

// A paper as one self-contained, printable HTML page for A4: the problems as the bodies print
// them (みとり算 as columns of rows, one problem a column, with a box for the answer; かけ算
// and わり算 as numbered lines in two columns), then the answer sheet on a page of its own, so a
// child can work it on a real soroban and a parent can mark it. Its paper number is the seed,
// which draws the same paper again.
std::string PaperHtml(const ExamPaper& paper, bool japanese);

// Writes the page to `path`; a failure is logged. Returns whether it was written.
bool WritePaperHtml(FileSystem& files, const std::string& path, const ExamPaper& paper,
                    bool japanese, Log& log);

// The name, from a slash, the application gives a level's paper in a folder:
// "/exam-league-10.html".
std::string PaperFileName(const ExamFormat& format);

}  // namespace zorvella::exams
