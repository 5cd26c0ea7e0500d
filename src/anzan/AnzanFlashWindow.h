#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "anzan/AnzanTexts.h"
#include "anzan/FlashTrace.h"
#include "platform/Component.h"
#include "platform/SoundService.h"
#include "problems/AnzanLadder.h"
#include "problems/FlashProblem.h"
#include "problems/FlashSchedule.h"

namespace zorvella {

class ApplicationData;
class NumberEntry;

// A flash-anzan run: a soft count-in of three beeps, the numbers one at a time, large and
// centred, then the answer (the number pad, the keyboard, or the board's value), then the
// verdict with the numbers again in a column and, for a wrong one, the moves shown on the
// board. A test is ten problems at the level's speed and is scored and kept; a practice goes on
// problem after problem at a pace of its own and keeps nothing. A reading aloud (読み上げ算) is a
// practice whose numbers are said instead of shown, 「ねがいましては、35円なり、…では？」, with
// captions that can be turned off; on a device without a voice it says so and shows them.
//
//   phase      shows                            left by
//   count-in   the beeps' dots                  its end (1.5 s)
//   flashing   each number, then its blank      the run's last frame
//   answering  the entry and the number pad     Answer (or Enter) with an answer entered
//   judged     right or wrong, the column       Next: count-in; after a test's tenth: finished
//   finished   the test's points and grade      Again (a new test), Exit
//
// The frames are counted, not the clock: the run is laid out for the display's own rate, taken
// from the count-in's frames, so every number stands the same number of frames.
class AnzanFlashWindow : public Component {
 public:
  enum class Phase { Closed, CountIn, Flashing, Answering, Judged, Finished };
  enum class Mode { Flash, Read };

  static constexpr float kBeepSeconds = 0.5f;
  static constexpr int kCountInBeeps = 3;
  static constexpr int kMostAnswerDigits = 6;
  // A number read aloud needs about this long, whatever the level's flashing time.
  static constexpr int kReadMillisecondsPerNumber = 1500;

  // Set in the scene.
  SceneObject* ThisWindow = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* Soroban = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* CountText = nullptr;    // "3/10"
  SceneObject* ReadyText = nullptr;    // the count-in's dots, with a FadeGroup
  SceneObject* NumberText = nullptr;   // the flashed number, with a FadeGroup
  SceneObject* CaptionText = nullptr;  // what is being read, with a FadeGroup
  SceneObject* NoticeText = nullptr;   // said when the device has no voice
  SceneObject* AnswerPanel = nullptr;
  SceneObject* Entry = nullptr;  // a NumberEntry
  SceneObject* JudgedPanel = nullptr;
  SceneObject* MarkText = nullptr;
  SceneObject* NumbersText = nullptr;
  SceneObject* AnswerText = nullptr;
  SceneObject* ShowMeButton = nullptr;
  SceneObject* NextButton = nullptr;
  SceneObject* Replay = nullptr;  // carries CoachReplay
  SceneObject* FinishPanel = nullptr;
  SceneObject* ScoreText = nullptr;
  SceneObject* MarksText = nullptr;
  SceneObject* RetryButton = nullptr;
  SceneObject* ExitButton = nullptr;  // leaves to the ladder; hidden while a test runs

  void StartTest(int level);
  // `pace` in percent of the level's time.
  void StartPractice(int level, int32_t pace);
  // A reading aloud of the level's numbers at `pace`, captions shown or not.
  void StartReading(int level, int32_t pace, bool captions);

  // Takes the board's value as the answer being entered.
  void OnClickBoard();
  void OnClickAnswer();
  void OnClickNext();
  void OnClickShowMe();
  void OnClickRetry();
  void OnClickExit();

  Phase phase() const { return phase_; }
  bool testing() const { return testing_; }
  Mode mode() const { return mode_; }
  const FlashProblem& problem() const { return problem_; }
  const FlashTrace& lastRun() const { return trace_; }

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void Begin(int level, bool testing, int32_t pace, Mode mode);
  // Says the reading's phrase `index` (the opening, each number, the closing) and shows its
  // caption when captions are on.
  void Read(size_t index);
  // The phrases of the problem just drawn, handed to the voice ahead of the run.
  void PrepareReadings();
  SpeechLanguage Language() const;
  void BeginProblem();
  void StepCountIn(float dt);
  void StepFlash();
  void BeginAnswer();
  void Judge(int32_t answer);
  void Finish();
  void ShowOnly(SceneObject* panel);
  int EstimatedFramesPerSecond();
  NumberEntry& AnswerEntry() const;

  Phase phase_ = Phase::Closed;
  bool testing_ = false;
  bool japanese_ = true;
  Mode mode_ = Mode::Flash;
  bool captions_ = true;
  bool voiced_ = false;  // whether the device has a voice for the reading's language
  int level_ = 0;
  int32_t pace_ = 100;
  int problemIndex_ = 0;
  std::array<bool, kAnzanTestProblems> right_{};
  FlashProblem problem_;
  // A reading's phrases in the order said: the opening, one per number, the closing.
  std::vector<anzan_text::Reading> readings_;
  std::optional<FlashSchedule> schedule_;
  FlashTrace trace_;
  int frame_ = 0;
  int lastShown_ = -1;   // the number on the display, -1 for a blank
  int lastNumber_ = -1;  // the last number shown, whose blank follows
  float countIn_ = 0.0f;
  int beeps_ = 0;
  // The frame times of the count-in, for the display's rate.
  std::array<float, 256> frameTimes_{};
  int frameTimeCount_ = 0;
};

}  // namespace zorvella
