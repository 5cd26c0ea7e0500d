/*
 * Checks the sounds of a run and that an answer cannot be undone. The first test counts the
 * recorded cues over the countdown and ten answers; the second tries to take back a wrong answer
 * and then finishes the run to see it still counted.
 */
#include <gtest/gtest.h>

#include "TimeAttackFixture.h"
#include "abacus/SorobanFeel.h"
#include "platform/Button.h"

namespace zorvella {
namespace {

class TimeAttackSoundTest : public TimeAttackFixture {
 protected:
  RecordingSoundService& sound() { return host->sound(); }
};

TEST_F(TimeAttackSoundTest,
       TheCountdownBeepsThreeTimesAndTheLastAnswerChimesWithoutTellingResults) {
  OpenTimeAttack();
  host->Tap("TimeAttackWindow/Menu/StartButton");
  host->Step();
  host->Tap("TimeAttackWindow/DigitSelect/Category0");
  // Drops the cues of the taps so far, so the counts start with the run.
  sound().Clear();
  host->Tap("TimeAttackWindow/DigitSelect/StartButton");
  host->Step(200);
  ASSERT_EQ(run().NowProblem(), 0);
  EXPECT_EQ(sound().Count(SoundCue::CountdownBeep), 3);

  // Only the answer at index 4 is off by one, so right and wrong answers both occur and neither
  // cue may sound.
  for (int i = 0; i < 10; ++i) Answer(problem(i).ExpectedAnswerValue + (i == 4 ? 1 : 0));
  EXPECT_EQ(sound().Count(SoundCue::FinishChime), 1);
  host->Step(120);
  EXPECT_EQ(sound().Count(SoundCue::AnswerRight) + sound().Count(SoundCue::AnswerWrong), 0);
}

TEST_F(TimeAttackSoundTest, UndoAfterAnAnswerHasNothingToTakeBackAndTheAnswerStands) {
  StartRun(0);
  SorobanFeel& feel = Behaviour<SorobanFeel>("BoardTools");
  const Button& undo = Behaviour<Button>("BoardTools/UndoButton");
  Answer(problem(0).ExpectedAnswerValue + 1);  // wrong
  EXPECT_FALSE(undo.interactable);
  host->Tap("BoardTools/UndoButton");
  // Called directly as well, since the button is already disabled.
  feel.Undo();
  host->Step();
  EXPECT_EQ(BoardDriver(*host).Value(), 0);
  EXPECT_EQ(run().NowProblem(), 1);
  for (int i = 1; i < 10; ++i) Answer(problem(i).ExpectedAnswerValue);
  ASSERT_EQ(result().Results.size(), 10u);
  EXPECT_FALSE(result().Results[0]) << "the first answer was given wrong and stays so";
}

}  // namespace
}  // namespace zorvella
