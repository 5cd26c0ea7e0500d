#pragma once

#include "hosts/desktop/CommandLine.h"

namespace zorvella {

// --export-exam BODY LEVEL FILE: writes the level's mock paper with its answer sheet to FILE,
// in the language the application would show, drawn from --seed or a fresh seed, which it
// prints. Returns the process's exit code.
int ExportExam(const DesktopOptions& options);

}  // namespace zorvella
