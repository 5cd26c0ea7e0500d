/*
 * Resamples speech by walking the input in fractional steps and blending the two samples around
 * each position.
 */
#include "audio/SpeechClip.h"

#include "audio/CueSynth.h"

namespace zorvella {

std::vector<float> SpeechClip(std::span<const int16_t> samples, int rate) {
  if (rate < 1 || samples.empty()) return {};
  const double step = static_cast<double>(rate) / CueSynth::kSampleRate;
  // At 24000 Hz the step is 0.5, so three samples give 2 / 0.5 + 1 = 5 outputs, the last exactly
  // on the final sample.
  const auto length = static_cast<size_t>(static_cast<double>(samples.size() - 1) / step) + 1;
  std::vector<float> clip(length);
  for (size_t i = 0; i < length; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto before = static_cast<size_t>(at);
    const size_t after = before + 1 < samples.size() ? before + 1 : before;
    const double share = at - static_cast<double>(before);
    const double value = samples[before] + share * (samples[after] - samples[before]);
    clip[i] = static_cast<float>(value / 32768.0);
  }
  return clip;
}

}  // namespace zorvella
