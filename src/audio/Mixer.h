#pragma once

#include <array>
#include <atomic>
#include <span>

#include "audio/CueSynth.h"
#include "platform/SoundService.h"

namespace zorvella {

// Mixes the cues that are sounding into the device's buffer. A bead's cue takes its column's
// own voice, cutting the column's previous click short, so a fast sweep over the board sounds
// as many clicks as there are columns, never more; every other cue takes the oldest of a few
// shared voices. A phrase of speech has a voice of its own, a new phrase cutting the one before
// short as a reading's pace asks. Nothing is allocated after construction.
//
// Not thread-safe: a host whose device pulls samples on its own thread locks the device around
// Trigger and SetGain.
class Mixer {
 public:
  static constexpr int kColumnVoices = 16;
  static constexpr int kSharedVoices = 4;
  // A bead moved gently still clicks audibly; a fast one is at full loudness.
  static constexpr float kQuietestBead = 0.25f;

  explicit Mixer(const CueSynth& synth) : synth_(synth) {}

  void Trigger(const SoundEvent& event);
  // Plays `clip` (mono floats at CueSynth::kSampleRate) on the speech voice, cutting off the
  // phrase before. The samples must stay where they are until the phrase ends or StopSpeech.
  void Speak(std::span<const float> clip);
  void StopSpeech() { speech_ = {}; }
  bool Speaking() const { return speech_.Active(); }
  // The master gain, 0..1 (the learner's volume).
  void SetGain(float gain) { gain_ = gain; }
  // Writes `out.size()` mono samples, silence where nothing sounds.
  void Render(std::span<float> out);
  int ActiveVoices() const;
  // How many triggered cues have had their first samples rendered: a host's measure of the
  // time from a cue to the device. Read from any thread.
  unsigned Started() const { return started_.load(std::memory_order_acquire); }

 private:
  struct Voice {
    std::span<const float> samples;
    size_t position = 0;
    float level = 0.0f;
    unsigned startedAt = 0;
    bool Active() const { return position < samples.size(); }
  };

  Voice& SharedVoice();
  // Adds `voice`'s next samples into `out`; whether it started in this buffer.
  bool MixInto(Voice& voice, std::span<float> out) const;

  const CueSynth& synth_;
  std::array<Voice, kColumnVoices + kSharedVoices> voices_{};
  Voice speech_;
  float gain_ = 1.0f;
  unsigned triggers_ = 0;
  std::atomic<unsigned> started_{0};
};

}  // namespace zorvella
