#include "audio/CueSynth.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace zorvella {
namespace {

constexpr float kRate = static_cast<float>(CueSynth::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

int SampleCount(float seconds) { return static_cast<int>(seconds * kRate); }

// A fixed noise sequence: the click sounds the same every time and on every machine.
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  uint32_t state_ = 0x2545F491u;
};

// One partial: a sine at `hz` that starts at `level` and decays by e every `decay` seconds.
struct Partial {
  float hz;
  float level;
  float decay;
};

void AddPartial(std::vector<float>& out, size_t start, const Partial& partial) {
  for (size_t i = start; i < out.size(); ++i) {
    const float t = static_cast<float>(i - start) / kRate;
    out[i] += partial.level * std::exp(-t / partial.decay) * std::sin(kTwoPi * partial.hz * t);
  }
}

// A short attack so no tone starts with a step.
void FadeIn(std::vector<float>& out, size_t start, float seconds) {
  const size_t length = static_cast<size_t>(SampleCount(seconds));
  for (size_t i = 0; i < length && start + i < out.size(); ++i) {
    out[start + i] *= static_cast<float>(i) / static_cast<float>(length);
  }
}

std::vector<float> WoodenClick() {
  std::vector<float> out(static_cast<size_t>(SampleCount(0.07f)));
  // The knock: white noise through a one-pole band (low-passed, then its slow part removed),
  // gone within 4 ms.
  Noise noise;
  float low = 0.0f;
  float slow = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    low += 0.45f * (noise.Next() - low);
    slow += 0.05f * (low - slow);
    out[i] = 0.55f * (low - slow) * std::exp(-t / 0.0012f);
  }
  AddPartial(out, 0, {1850.0f, 0.32f, 0.011f});  // the bead's body
  AddPartial(out, 0, {3150.0f, 0.16f, 0.006f});
  AddPartial(out, 0, {620.0f, 0.10f, 0.018f});  // the frame answering
  FadeIn(out, 0, 0.0004f);
  return out;
}

std::vector<float> Tones(float seconds, std::initializer_list<std::pair<float, Partial>> notes) {
  std::vector<float> out(static_cast<size_t>(SampleCount(seconds)));
  for (const auto& [at, partial] : notes) {
    const size_t start = static_cast<size_t>(SampleCount(at));
    std::vector<float> note(out.size() - start);
    AddPartial(note, 0, partial);
    FadeIn(note, 0, 0.004f);
    for (size_t i = 0; i < note.size(); ++i) out[start + i] += note[i];
  }
  return out;
}

std::vector<float> Make(SoundCue cue) {
  switch (cue) {
    case SoundCue::BeadLanded:
      return WoodenClick();
    case SoundCue::ButtonTick:
      return Tones(0.03f, {{0.0f, {2400.0f, 0.18f, 0.006f}}});
    case SoundCue::AnswerRight:  // a rising fourth, bright
      return Tones(0.45f, {{0.0f, {1318.5f, 0.30f, 0.09f}},
                           {0.0f, {2637.0f, 0.06f, 0.05f}},
                           {0.11f, {1760.0f, 0.32f, 0.12f}},
                           {0.11f, {3520.0f, 0.06f, 0.06f}}});
    case SoundCue::AnswerWrong:  // two low notes falling, soft: a wrong answer is no alarm
      return Tones(0.5f, {{0.0f, {233.1f, 0.34f, 0.12f}},
                          {0.0f, {466.2f, 0.10f, 0.08f}},
                          {0.14f, {196.0f, 0.36f, 0.16f}},
                          {0.14f, {392.0f, 0.10f, 0.10f}}});
    case SoundCue::CountdownBeep:
      return Tones(0.16f, {{0.0f, {880.0f, 0.30f, 0.06f}}, {0.0f, {1760.0f, 0.05f, 0.03f}}});
    case SoundCue::FinishChime:  // a bell arpeggio: each note with its inharmonic partial
      return Tones(1.3f, {{0.0f, {1046.5f, 0.22f, 0.35f}},
                          {0.0f, {2888.3f, 0.05f, 0.12f}},
                          {0.09f, {1318.5f, 0.22f, 0.35f}},
                          {0.09f, {3639.1f, 0.05f, 0.12f}},
                          {0.18f, {1568.0f, 0.22f, 0.40f}},
                          {0.18f, {4327.7f, 0.05f, 0.12f}},
                          {0.27f, {2093.0f, 0.24f, 0.50f}},
                          {0.27f, {5776.7f, 0.05f, 0.15f}}});
  }
  return {};
}

}  // namespace

CueSynth::CueSynth() {
  for (int cue = 0; cue < kSoundCueCount; ++cue) {
    Append(static_cast<SoundCue>(cue), Make(static_cast<SoundCue>(cue)));
  }
}

void CueSynth::Append(SoundCue cue, std::vector<float> samples) {
  ranges_[static_cast<size_t>(cue)] = {bank_.size(), samples.size()};
  bank_.insert(bank_.end(), samples.begin(), samples.end());
}

std::span<const float> CueSynth::Samples(SoundCue cue) const {
  const Range& range = ranges_[static_cast<size_t>(cue)];
  return std::span<const float>(bank_).subspan(range.begin, range.length);
}

}  // namespace zorvella
