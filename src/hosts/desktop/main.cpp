#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <span>

#include "hosts/desktop/AutomateRun.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopApp.h"
#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/ExamExport.h"
#include "hosts/desktop/HeadlessRun.h"
#include "hosts/desktop/ProgressExport.h"
#include "pages/LessonWebPages.h"
#include "platform/DiskFileSystem.h"

int main(int argc, char** argv) {
  using namespace zorvella;
  // Past a file-size limit a write would kill the process; ignored, the write fails with EFBIG
  // instead and the save is handled as any failed save is: kept in memory and the user told.
  std::signal(SIGXFSZ, SIG_IGN);
  const CommandLine commandLine =
      ParseCommandLine(std::span<const char* const>(argv + 1, static_cast<size_t>(argc - 1)));
  if (!commandLine.ok()) {
    std::fprintf(stderr, "zorvella: %s\nTry 'zorvella --help'.\n", commandLine.error.c_str());
    return 2;
  }
  const DesktopOptions& options = commandLine.options;
  if (options.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(VersionText(), stdout);
    return 0;
  }
  if (!options.exportLessons.empty()) {
    DesktopLog log;
    DiskFileSystem files;
    return LessonWebPages::ExportAll(files, options.exportLessons, log) ? 0 : 1;
  }
  try {
    if (!options.exportProgress.empty()) return ExportProgress(options);
    if (options.exportExam) return ExportExam(options);
    if (options.automate) return RunAutomation(options, std::cin, std::cout);
    return options.headless ? RunHeadless(options) : DesktopApp(options).Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zorvella: error: %s\n", e.what());
    return 1;
  }
}
