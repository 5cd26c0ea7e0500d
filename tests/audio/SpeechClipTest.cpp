#include "audio/SpeechClip.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/CueSynth.h"

namespace zorvella {
namespace {

TEST(SpeechClipTest, AnEnginesSamplesBecomeTheMixersRateAndRange) {
  // At half the mixer's rate every sample is followed by the point half way to the next.
  const std::vector<int16_t> half = {0, 16384, -32768};
  const std::vector<float> clip = SpeechClip(half, CueSynth::kSampleRate / 2);
  EXPECT_EQ(clip, (std::vector<float>{0.0f, 0.25f, 0.5f, -0.25f, -1.0f}));
  // espeak-ng's 22050 Hz: a second stays a second.
  const std::vector<int16_t> second(22050, 100);
  EXPECT_NEAR(static_cast<double>(SpeechClip(second, 22050).size()), CueSynth::kSampleRate, 3.0);
  EXPECT_EQ(SpeechClip(half, CueSynth::kSampleRate).size(), half.size());
  EXPECT_TRUE(SpeechClip(half, 0).empty()) << "no engine speaks at rate 0";
  EXPECT_TRUE(SpeechClip({}, 22050).empty());
}

}  // namespace
}  // namespace zorvella
