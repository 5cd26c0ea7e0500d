#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/SoundService.h"

namespace zorvella {

// Every cue's sound, made once from our own recipes: a bead's click is a short burst of filtered
// noise over two damped resonances (the wood and the rod), the tones are plain decaying
// partials. Mono floats in -1..1 at kSampleRate; made at construction, read-only after.
class CueSynth {
 public:
  static constexpr int kSampleRate = 48000;

  CueSynth();

  std::span<const float> Samples(SoundCue cue) const;

 private:
  struct Range {
    size_t begin = 0;
    size_t length = 0;
  };
  void Append(SoundCue cue, std::vector<float> samples);

  std::vector<float> bank_;
  std::array<Range, kSoundCueCount> ranges_{};
};

}  // namespace zorvella
