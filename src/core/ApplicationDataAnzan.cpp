/*
 * Each change refreshes the ladder's record, edits it in memory and saves it whole, so the fields
 * it leaves alone keep their latest values.
 */
#include <algorithm>

#include "core/ApplicationData.h"
#include "core/ApplicationDataBounds.h"

// The accessors of the flash-anzan ladder.

namespace zorvella {

const AnzanRecord& ApplicationData::GetAnzan() { return Refresh(ANZAN_FILE, _anzan); }

void ApplicationData::AddAnzanResult(int level, int32_t points) {
  Refresh(ANZAN_FILE, _anzan);
  // A level outside the list throws here, before an attempt is counted.
  AnzanLevelRecord& entry = EntryAt(_anzan.levels, level, "anzan level");
  entry.attempts = Incremented(entry.attempts);
  entry.last = std::clamp(points, 0, AnzanRecord::kMostPoints);
  // Uses the clamped score: after a best of 80, 130 points make it 100, while 60 leave it at 80.
  entry.best = std::max(entry.best, entry.last);
  Save(ANZAN_FILE, _anzan);
}

void ApplicationData::SetAnzanPace(int32_t pace) {
  Refresh(ANZAN_FILE, _anzan);
  _anzan.pace = std::clamp(pace, AnzanRecord::kFastestPace, AnzanRecord::kSlowestPace);
  Save(ANZAN_FILE, _anzan);
}

void ApplicationData::SetAnzanCaptions(bool captions) {
  Refresh(ANZAN_FILE, _anzan);
  _anzan.captions = captions;
  Save(ANZAN_FILE, _anzan);
}

}  // namespace zorvella
