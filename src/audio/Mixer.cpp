/*
 * Sums the sounding voices into one mono buffer. Triggering only points a voice at its samples and
 * rewinds it; Render later advances each voice by what it mixed, and a voice falls idle once its
 * position reaches the end of its samples. One counter stamps each start, which orders the voices
 * by age when one has to be replaced.
 */
#include "audio/Mixer.h"

#include <algorithm>

namespace zorvella {

void Mixer::Trigger(const SoundEvent& event) {
  const bool bead = event.cue == SoundCue::BeadLanded;
  // A bead whose column is outside 0..15 falls back to a shared voice instead of indexing past the
  // column voices.
  Voice& voice = bead && event.column >= 0 && event.column < kColumnVoices
                     ? voices_[static_cast<size_t>(event.column)]
                     : SharedVoice();
  const float strength = std::clamp(event.strength, 0.0f, 1.0f);
  voice.samples = synth_.Samples(event.cue);
  voice.position = 0;
  // A bead at strength 0.5 plays at 0.25 + 0.75 * 0.5 = 0.625; other cues use the strength as it
  // is.
  voice.level = bead ? kQuietestBead + (1.0f - kQuietestBead) * strength : strength;
  voice.startedAt = ++triggers_;
}

void Mixer::Speak(std::span<const float> clip) {
  speech_.samples = clip;
  speech_.position = 0;
  speech_.level = 1.0f;
  speech_.startedAt = ++triggers_;
}

Mixer::Voice& Mixer::SharedVoice() {
  auto shared = std::span(voices_).subspan(kColumnVoices);
  for (Voice& voice : shared) {
    if (!voice.Active()) return voice;
  }
  return *std::min_element(shared.begin(), shared.end(), [](const Voice& a, const Voice& b) {
    return a.startedAt < b.startedAt;
  });
}

void Mixer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  unsigned started = 0;
  for (Voice& voice : voices_) started += MixInto(voice, out) ? 1 : 0;
  started += MixInto(speech_, out) ? 1 : 0;
  if (started > 0) started_.fetch_add(started, std::memory_order_release);
  // Many loud cues at once clip rather than wrap around.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

bool Mixer::MixInto(Voice& voice, std::span<float> out) const {
  if (!voice.Active()) return false;
  const bool starting = voice.position == 0;
  const size_t count = std::min(out.size(), voice.samples.size() - voice.position);
  // The gain is read at mixing, so a new volume also reaches voices already sounding.
  const float level = voice.level * gain_;
  const float* from = voice.samples.data() + voice.position;
  for (size_t i = 0; i < count; ++i) out[i] += level * from[i];
  voice.position += count;
  return starting;
}

int Mixer::ActiveVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& voice) { return voice.Active(); }));
}

}  // namespace zorvella
