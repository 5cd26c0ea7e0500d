#pragma once

#include "hosts/desktop/CommandLine.h"

namespace zorvella {

// --export-progress FILE: starts the application on its data folder, writes the parent's page
// of the progress kept there to FILE, in the language the application would show, and exits.
// Returns the process's exit code.
int ExportProgress(const DesktopOptions& options);

}  // namespace zorvella
