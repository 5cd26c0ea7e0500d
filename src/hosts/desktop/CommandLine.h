#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/AppServices.h"

namespace zorvella {

// A mock exam paper to write: the body's key, the level and the file.
struct ExamExport {
  std::string body;
  int level = 0;
  std::string file;
};

// What the desktop application was asked to do on its command line.
struct DesktopOptions {
  std::string dataDir;                     // empty: the user's data folder
  bool headless = false;                   // step the scene without a window
  int frames = 0;                          // frames to step when headless
  bool automate = false;                   // headless: take commands on stdin, answer on stdout
  std::optional<SystemLanguage> language;  // overrides the locale's
  std::string screenshot;                  // headless: PNG of the last frame
  bool logBoard = false;                   // log the board's value whenever it changes
  bool frameStats = false;                 // log frame times once a second
  std::string exportLessons;   // write the lessons' pages as web pages into this folder, then exit
  std::string exportProgress;  // write the parent's page of the progress to this file, then exit
  std::optional<ExamExport> exportExam;  // write a mock exam paper, then exit
  std::optional<uint64_t> seed;          // the paper's seed (none: a fresh one)
  bool help = false;
  bool version = false;
};

struct CommandLine {
  DesktopOptions options;
  std::string error;  // empty when the arguments were understood

  bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

// The text printed by --help, and by --version (the version and the commit).
const char* UsageText();
const char* VersionText();

}  // namespace zorvella
