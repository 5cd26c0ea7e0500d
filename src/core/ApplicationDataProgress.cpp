#include <utility>

#include "core/ApplicationData.h"
#include "core/SaveFileRepair.h"

// The accessors of the learner's progress by technique and by day.

namespace zorvella {

const Progress& ApplicationData::GetProgress() { return Refresh(PROGRESS_FILE, _progress); }

void ApplicationData::SetProgress(Progress progress) {
  XmlNotes unused;
  RepairRecord(progress, unused);
  _progress = std::move(progress);
  Save(PROGRESS_FILE, _progress);
}

}  // namespace zorvella
