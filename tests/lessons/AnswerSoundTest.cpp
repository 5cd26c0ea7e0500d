#include <gtest/gtest.h>

#include <vector>

#include "hosts/headless/HeadlessHost.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

// The right and wrong tones played, in order, true for right.
std::vector<bool> Tones(const RecordingSoundService& sound) {
  std::vector<bool> tones;
  for (const SoundEvent& event : sound.played()) {
    if (event.cue == SoundCue::AnswerRight) tones.push_back(true);
    if (event.cue == SoundCue::AnswerWrong) tones.push_back(false);
  }
  return tones;
}

TEST(AnswerSoundTest, EachMarkOfAPracticeIsHeardRightOrWrongAsItIsDrawnAndNotBefore) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  LessonPathDriver path(host);
  path.OpenLesson(0);
  path.ReadExplanation(0);
  path.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  const std::string window = LessonPathDriver::PracticePath(0);
  host.Tap(window + "/StartButton");
  host.Step(30);
  host.sound().Clear();
  for (int i = 0; i < 4; ++i) path.Answer(window, i != 3);
  // A tone at the answer would tell the result before the marks do.
  EXPECT_TRUE(Tones(host.sound()).empty());
  EXPECT_GE(host.sound().Count(SoundCue::ButtonTick), 4);
  path.Answer(window, true);
  host.Step(60 * 6);
  EXPECT_EQ(Tones(host.sound()), (std::vector<bool>{true, true, true, false, true}));
}

}  // namespace
}  // namespace zorvella
