/*
 * Plays cues and phrases through the SDL sound service and reads the outcome from its mixer and
 * from the log it was given. Each test sets SDL_AUDIODRIVER before it builds the service: a name
 * no driver has stands for a machine without sound, and SDL's dummy driver for one that has it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "hosts/desktop/SdlSoundService.h"
#include "hosts/headless/MemoryLog.h"

namespace zorvella {
namespace {

// SDL reads the driver's name when the audio starts, so each case names its own.
class SdlSoundServiceTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  // Held by the fixture, so it outlives the service each test builds on its own stack.
  MemoryLog log;
};

TEST_F(SdlSoundServiceTest, WithoutADeviceTheCuesAreSilentAndTheLogSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSoundService sound(log);
  // Three cues and the Open below all meet the missing driver, yet one entry at Info level is
  // expected.
  for (int i = 0; i < 3; ++i) sound.Play({SoundCue::BeadLanded, 0, 1.0f});
  EXPECT_FALSE(sound.Open());
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, LogLevel::Info);
  EXPECT_EQ(sound.mixer().ActiveVoices(), 0);
}

TEST_F(SdlSoundServiceTest, TheDeviceOpensAtTheFirstAudibleCueAndPlaysIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSoundService sound(log);
  sound.SetLevel(false, 80);
  sound.Play({SoundCue::ButtonTick});
  EXPECT_EQ(sound.mixer().Started(), 0u) << "a silenced output opens nothing";
  sound.SetLevel(true, 80);
  sound.Play({SoundCue::BeadLanded, 1, 1.0f});
  ASSERT_TRUE(sound.Open());
  // The mixer may start the cue some time after Play returns, so the test polls for up to two
  // seconds and stops as soon as it has started.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (sound.mixer().Started() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Exactly one: the tick played while silenced was dropped, not kept until the device opened.
  EXPECT_EQ(sound.mixer().Started(), 1u);
  EXPECT_TRUE(log.entries().empty());
}

// The voice's phrases play through the mixer, prepared or not, so the learner's volume and mute
// reach them as they reach every cue.
TEST_F(SdlSoundServiceTest, PhrasesAreMadeAheadAndPlayThroughTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSoundService sound(log);
  const SoundService& service = sound;
  if (!service.CanSpeak(SpeechLanguage::Japanese)) GTEST_SKIP() << "no libespeak-ng here";
  const Utterance phrases[] = {{"ねがいましては", SpeechLanguage::Japanese},
                               {"さんじゅうごえんなり", SpeechLanguage::Japanese}};
  sound.PrepareSpeech(phrases);
  sound.Say(phrases[1]);
  EXPECT_TRUE(sound.mixer().Speaking()) << "a prepared phrase";
  sound.Say({"Ready", SpeechLanguage::English});
  EXPECT_TRUE(sound.mixer().Speaking()) << "a phrase said without being prepared";
  EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace zorvella
