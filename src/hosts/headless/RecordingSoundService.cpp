#include "hosts/headless/RecordingSoundService.h"

#include <algorithm>

namespace zorvella {

int RecordingSoundService::Count(SoundCue cue) const {
  return static_cast<int>(std::count_if(
      played_.begin(), played_.end(), [cue](const SoundEvent& event) { return event.cue == cue; }));
}

void RecordingSoundService::Emit(const SoundEvent& event) {
  // Beyond the room kept, the oldest half goes: a long run must not grow without end.
  if (played_.size() == played_.capacity()) {
    played_.erase(played_.begin(), played_.begin() + static_cast<long>(played_.size() / 2));
  }
  played_.push_back(event);
}

}  // namespace zorvella
