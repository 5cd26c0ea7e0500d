// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// calls it measures are compared.
#include "audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/CueSynth.h"
#include "hosts/headless/AllocationCounter.h"

namespace zorvella {
namespace {

// Takes the largest magnitude, so a trough counts as much as a crest; an empty buffer gives 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

class MixerTest : public ::testing::Test {
 protected:
  // Renders `seconds` of sound in device-sized buffers.
  std::vector<float> Render(float seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * CueSynth::kSampleRate));
    for (size_t at = 0; at < out.size(); at += 512) {
      // The last buffer is cut to what remains, so the mixer never writes past the end.
      mixer.Render(std::span(out).subspan(at, std::min<size_t>(512, out.size() - at)));
    }
    return out;
  }

  // Declared before the mixer, which is built from it; members are constructed in this order.
  CueSynth synth;
  Mixer mixer{synth};
};

TEST_F(MixerTest, EveryCueSoundsBrieflyWithinFullScale) {
  for (int cue = 0; cue < kSoundCueCount; ++cue) {
    const auto samples = synth.Samples(static_cast<SoundCue>(cue));
    ASSERT_FALSE(samples.empty()) << "cue " << cue;
    EXPECT_LE(samples.size(), static_cast<size_t>(1.5f * CueSynth::kSampleRate)) << "cue " << cue;
    // Samples are compared by magnitude, and the one found may be negative, hence the outer fabs
    // as well.
    const float peak = std::fabs(*std::max_element(samples.begin(), samples.end(), [](float a, float b) {
      return std::fabs(a) < std::fabs(b);
    }));
    EXPECT_GT(peak, 0.05f) << "cue " << cue;  // the button's tick is meant to be soft
    EXPECT_LE(peak, 1.0f) << "cue " << cue;
    // No click at the start of a tone: the first sample is (nearly) silent.
    EXPECT_LT(std::fabs(samples.front()), 0.01f) << "cue " << cue;
  }
}

TEST_F(MixerTest, AColumnHasOneVoiceSoAFastSweepCannotPileUpClicks) {
  for (int i = 0; i < 10; ++i) mixer.Trigger({SoundCue::BeadLanded, 2, 1.0f});
  EXPECT_EQ(mixer.ActiveVoices(), 1);
  // Column 2 already has its voice from the loop above, so five columns make five voices, not six.
  // Nothing is rendered in between, so no voice can run out.
  for (int column = 0; column < 5; ++column) mixer.Trigger({SoundCue::BeadLanded, column, 1.0f});
  EXPECT_EQ(mixer.ActiveVoices(), 5);
}

TEST_F(MixerTest, OtherCuesShareAFewVoicesTheOldestGivingWay) {
  for (int i = 0; i < 10; ++i) mixer.Trigger({SoundCue::AnswerRight});
  EXPECT_EQ(mixer.ActiveVoices(), Mixer::kSharedVoices);
  // Bead clicks have voices of their own: this one adds to the full shared set instead of
  // displacing a cue from it.
  mixer.Trigger({SoundCue::BeadLanded, 0, 1.0f});
  EXPECT_EQ(mixer.ActiveVoices(), Mixer::kSharedVoices + 1);
}

TEST_F(MixerTest, LoudnessFollowsStrengthAndGainAndVoicesEnd) {
  const struct {
    float strength;
    float gain;
  } cases[] = {{1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.5f}, {1.0f, 0.0f}};
  float fullPeak = 0.0f;
  // The case at full strength and gain has to come first, as the others are measured against its
  // peak.
  for (const auto& c : cases) {
    // A new mixer for each case, hiding the fixture's, so that neither gain nor a sounding voice
    // carries over.
    Mixer mixer(synth);
    mixer.SetGain(c.gain);
    mixer.Trigger({SoundCue::BeadLanded, 0, c.strength});
    std::vector<float> out(4096);
    mixer.Render(out);
    const float peak = Peak(out);
    if (c.strength == 1.0f && c.gain == 1.0f) fullPeak = peak;
    if (c.gain == 0.0f) {
      EXPECT_EQ(peak, 0.0f);
    } else if (c.strength == 0.0f) {
      // The gentlest move still clicks, quieter.
      EXPECT_GT(peak, 0.1f * fullPeak);
      EXPECT_LT(peak, 0.5f * fullPeak);
    } else {
      // Gain scales the output linearly: 0.5 must give half the full peak.
      EXPECT_NEAR(peak, fullPeak * c.gain, 1e-4f);
    }
  }
  // From here on it is the fixture's mixer, which the cases above left untouched. Its click must
  // be over within 0.2 seconds, and what follows must be pure silence.
  mixer.Trigger({SoundCue::BeadLanded, 0, 1.0f});
  Render(0.2f);
  EXPECT_EQ(mixer.ActiveVoices(), 0);
  EXPECT_EQ(Peak(Render(0.05f)), 0.0f);
}

TEST_F(MixerTest, ManyLoudCuesClipInsteadOfOverflowing) {
  // Fills each column voice and each shared voice, so that all of them sound in the same buffers
  // and their sum is what gets tested against full scale.
  for (int column = 0; column < Mixer::kColumnVoices; ++column) {
    mixer.Trigger({SoundCue::BeadLanded, column, 1.0f});
  }
  for (int i = 0; i < Mixer::kSharedVoices; ++i) mixer.Trigger({SoundCue::FinishChime});
  EXPECT_LE(Peak(Render(0.1f)), 1.0f);
}

// A phrase of speech plays at the learner's volume on a voice of its own: a cue does not cut
// it, the next phrase does, and a volume of 0 silences it at once.
TEST_F(MixerTest, SpeechHasItsOwnVoiceAtTheMastersGainAndTheNextPhraseCutsIt) {
  const std::vector<float> first(CueSynth::kSampleRate, 0.5f);  // a second
  const std::vector<float> second(CueSynth::kSampleRate / 10, -0.25f);
  mixer.SetGain(0.5f);
  mixer.Speak(first);
  for (int i = 0; i < Mixer::kSharedVoices + 1; ++i) mixer.Trigger({SoundCue::ButtonTick});
  std::vector<float> out(512);
  mixer.Render(out);
  EXPECT_TRUE(mixer.Speaking()) << "cues take voices of their own";
  mixer.Speak(second);
  const std::vector<float> cut = Render(0.2f);
  EXPECT_FALSE(mixer.Speaking()) << "the short second phrase has ended; the first is gone";
  EXPECT_NEAR(cut.back(), 0.0f, 1e-6f);
  mixer.Speak(first);
  mixer.SetGain(0.0f);
  EXPECT_EQ(Peak(Render(0.1f)), 0.0f) << "muted mid-phrase";
  mixer.SetGain(1.0f);
  mixer.StopSpeech();
  EXPECT_FALSE(mixer.Speaking());
  EXPECT_EQ(Peak(Render(0.1f)), 0.0f);
}

TEST_F(MixerTest, TriggeringAndRenderingAllocateNothing) {
  std::vector<float> out(512);
  const std::vector<float> phrase(4096, 0.1f);
  const long long before = AllocationCount();
  for (int i = 0; i < 200; ++i) {
    mixer.Trigger({static_cast<SoundCue>(i % kSoundCueCount), i % 7, 0.5f});
    if (i % 10 == 0) mixer.Speak(phrase);
    mixer.Render(out);
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(mixer.Started(), 0u);
}

}  // namespace
}  // namespace zorvella
