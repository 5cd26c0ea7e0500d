/*
 * Starts a full desktop runtime just to reach the scene's learner progress, and passes its
 * records, answer log, ladder and exam sittings to the report writer, which fills the chosen file.
 */
#include "hosts/desktop/ProgressExport.h"

#include <cstdio>

#include "core/SceneTexts.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "platform/DiskFileSystem.h"
#include "progress/LearnerProgress.h"
#include "progress/ProgressReport.h"

namespace zorvella {

int ExportProgress(const DesktopOptions& options) {
  DesktopRuntime runtime(options);
  LearnerProgress* progress = LearnerProgress::Find(runtime.scene());
  if (progress == nullptr) throw std::logic_error("the scene has no LearnerProgress");
  DiskFileSystem files;
  // A failed write ends with exit code 1 and prints nothing here; the success line appears only
  // once the page is written.
  if (!ProgressReport::Write(files, options.exportProgress, progress->Book().record(),
                             progress->today(), TextsAreJapanese(runtime.scene()), runtime.log(),
                             progress->AnswerLogRows(), &progress->Ladder(),
                             progress->ExamSittings())) {
    return 1;
  }
  std::printf("progress page written to %s\n", options.exportProgress.c_str());
  return 0;
}

}  // namespace zorvella
