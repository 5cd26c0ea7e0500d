#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zorvella {

// A phrase a speech engine made, brought to the mixer's form: 16-bit samples at the engine's
// `rate`, linearly interpolated to mono floats in -1..1 at CueSynth::kSampleRate. A rate below
// 1 gives no samples: no engine speaks at it.
std::vector<float> SpeechClip(std::span<const int16_t> samples, int rate);

}  // namespace zorvella
