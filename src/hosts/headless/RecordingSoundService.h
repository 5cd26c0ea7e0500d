#pragma once

#include <vector>

#include "platform/SoundService.h"

namespace zorvella {

// Sound output that a test reads: every audible cue, in the order the scene played them.
class RecordingSoundService : public SoundService {
 public:
  // Room for a long test's cues, so recording allocates nothing in the frames measured.
  RecordingSoundService() { played_.reserve(4096); }

  const std::vector<SoundEvent>& played() const { return played_; }
  int Count(SoundCue cue) const;
  void Clear() { played_.clear(); }

 protected:
  void Emit(const SoundEvent& event) override;

 private:
  std::vector<SoundEvent> played_;
};

}  // namespace zorvella
