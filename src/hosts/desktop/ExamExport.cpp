/*
 * Draws a mock exam paper from a seed and writes it as HTML, starting a full runtime for its text
 * language and log.
 */
#include "hosts/desktop/ExamExport.h"

#include <cstdio>
#include <random>

#include "core/SceneTexts.h"
#include "exams/ExamPaperHtml.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "platform/DiskFileSystem.h"

namespace zorvella {

int ExportExam(const DesktopOptions& options) {
  const ExamExport& exam = *options.exportExam;
  exams::ExamBody body{};
  exams::ParseBodyKey(exam.body, body);
  const exams::ExamFormat* format = exams::FindExamFormat(body, exam.level);
  // Checked before the runtime starts, so an unknown level neither creates nor locks a data
  // folder.
  if (format == nullptr) throw std::invalid_argument("no such exam level: " + exam.body);
  // A fresh seed has at most six digits: 4294967295 becomes 967295.
  const uint64_t seed = options.seed ? *options.seed : std::random_device{}() % 1'000'000;
  // Throws DataFolderInUse while another copy holds the data folder.
  DesktopRuntime runtime(options);
  DiskFileSystem files;
  if (!exams::WritePaperHtml(files, exam.file, exams::DrawPaper(*format, seed),
                             TextsAreJapanese(runtime.scene()), runtime.log())) {
    return 1;
  }
  std::printf("exam paper %llu written to %s\n", static_cast<unsigned long long>(seed),
              exam.file.c_str());
  return 0;
}

}  // namespace zorvella
