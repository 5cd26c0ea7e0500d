/*
 * Runs a mental-arithmetic session as a state machine held in phase_. The three Start methods go
 * through Begin, which fixes level, mode and pace, and BeginProblem draws a problem and opens its
 * count-in. From there Update advances the count-in and the numbers frame by frame, and button
 * handlers move the later phases on. Because ShowOnly reads phase_ to decide on the Exit button,
 * phase_ has to be set before ShowOnly is called.
 */
#include "anzan/AnzanFlashWindow.h"

#include <algorithm>
#include <cmath>

#include "abacus/Soroban.h"
#include "anzan/AnzanTexts.h"
#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/NumberEntry.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "guidance/CoachReplay.h"
#include "platform/Scene.h"
#include "platform/SoundService.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

// Rates outside these are a stall or a clock gone wrong, not a display.
constexpr int kSlowestDisplay = 20;
constexpr int kFastestDisplay = 360;
constexpr int kUsualDisplay = 60;

}  // namespace

void AnzanFlashWindow::Awake() {
  AnswerEntry().mostDigits = kMostAnswerDigits;
  AnswerEntry().onEnter.AddListener([this] { OnClickAnswer(); });
}

void AnzanFlashWindow::Start() {
  japanese_ = TextsAreJapanese(scene());
  if (!japanese_) {
    SetButtonCaption(ShowMeButton, "Show me");
    SetButtonCaption(NextButton, "Next");
    SetButtonCaption(RetryButton, "Again");
    SetButtonCaption(ExitButton, "Back");
  }
  Misc::SetObjectDisable(ThisWindow);
}

NumberEntry& AnzanFlashWindow::AnswerEntry() const {
  return RequireComponent<NumberEntry>(Entry, "Entry");
}

// A test runs at 100 % of the level's time whatever pace practice uses.
void AnzanFlashWindow::StartTest(int level) { Begin(level, true, 100, Mode::Flash); }

void AnzanFlashWindow::StartPractice(int level, int32_t pace) {
  Begin(level, false, pace, Mode::Flash);
}

void AnzanFlashWindow::StartReading(int level, int32_t pace, bool captions) {
  // Both flags must be settled before Begin, which prepares and reads the first phrase at once.
  // Without a voice the captions are forced on, as otherwise a reading would give the learner
  // nothing at all.
  voiced_ = CanSpeak(services(), Language());
  captions_ = captions || !voiced_;
  SetLabelText(NoticeText, voiced_ ? "" : anzan_text::NoVoiceNotice(japanese_));
  Begin(level, false, pace, Mode::Read);
}

SpeechLanguage AnzanFlashWindow::Language() const {
  return japanese_ ? SpeechLanguage::Japanese : SpeechLanguage::English;
}

// Index 0 is the opening, index n the n-th number and the last index the closing; one past that
// throws from at(). With captions off the label is emptied, so an earlier phrase cannot stay on
// it.
void AnzanFlashWindow::Read(size_t index) {
  const anzan_text::Reading& reading = readings_.at(index);
  if (voiced_) SaySpeech(services(), {reading.speech, Language()});
  SetLabelText(CaptionText, captions_ ? reading.caption : "");
  Misc::SetObjectEnable(CaptionText);
}

// Needs problem_ already drawn. The list is built even without a voice, since the captions come
// from it too. The voice gets the same text and language here that Read passes later.
void AnzanFlashWindow::PrepareReadings() {
  readings_.clear();
  readings_.push_back(anzan_text::ReadingOpening(japanese_));
  for (const int32_t number : problem_.numbers) {
    readings_.push_back(anzan_text::ReadingNumber(number, japanese_));
  }
  readings_.push_back(anzan_text::ReadingClosing(japanese_));
  if (!voiced_) return;
  std::vector<Utterance> phrases;
  phrases.reserve(readings_.size());
  for (const anzan_text::Reading& reading : readings_) {
    phrases.push_back({reading.speech, Language()});
  }
  PrepareSpeech(services(), phrases);
}

void AnzanFlashWindow::Begin(int level, bool testing, int32_t pace, Mode mode) {
  // Checked before Begin changes any member, because level_ later indexes AnzanLevels() unchecked.
  if (level < 0 || level >= kAnzanLevelCount) {
    throw std::out_of_range("anzan level " + std::to_string(level));
  }
  level_ = level;
  testing_ = testing;
  mode_ = mode;
  // A reading keeps the notice, which StartReading set just before this call.
  if (mode == Mode::Flash) SetLabelText(NoticeText, "");
  pace_ = std::clamp(pace, AnzanRecord::kFastestPace, AnzanRecord::kSlowestPace);
  problemIndex_ = 0;
  // Marks left from an earlier test would otherwise be counted by Finish.
  right_ = {};
  const AnzanLevel& shown = AnzanLevels()[level];
  const char* kind = testing              ? (japanese_ ? "テスト" : "Test")
                     : mode == Mode::Read ? (japanese_ ? "よみあげざん" : "Read aloud")
                                          : (japanese_ ? "れんしゅう" : "Practice");
  SetLabelText(TitleText, anzan_text::LevelName(shown, japanese_) + "  " + kind);
  Misc::SetObjectEnable(ThisWindow);
  BeginProblem();
}

void AnzanFlashWindow::BeginProblem() {
  // The replay is stopped before the board is reset, so that moves being shown for the last
  // problem do not go on over the new one.
  RequireComponent<CoachReplay>(Replay, "Replay").Stop();
  RequireComponent<class Soroban>(Soroban, "Soroban").ResetSoroban();
  problem_ = CreateFlashProblem(AnzanLevels()[level_]);
  AnswerEntry().Clear();
  SetLabelText(CountText, testing_ ? std::to_string(problemIndex_ + 1) + "/" +
                                         std::to_string(kAnzanTestProblems)
                                   : std::to_string(problemIndex_ + 1));
  // Set before ShowOnly, which then hides the Exit button along with all three panels.
  phase_ = Phase::CountIn;
  ShowOnly(nullptr);
  Misc::SetObjectDisable(NumberText);
  Misc::SetObjectDisable(CaptionText);
  SetLabelText(ReadyText, "");
  Misc::SetObjectEnable(ReadyText);
  // The opening phrase is said during the count-in, after the caption was hidden above; Read
  // enables it again.
  if (mode_ == Mode::Read) {
    PrepareReadings();
    Read(0);
  }
  countIn_ = 0.0f;
  beeps_ = 0;
  frameTimeCount_ = 0;
}

// Passing nullptr hides all three panels. The Exit button follows phase_, not the panel given.
void AnzanFlashWindow::ShowOnly(SceneObject* panel) {
  for (SceneObject* each : {AnswerPanel, JudgedPanel, FinishPanel}) {
    if (each == panel) {
      Misc::SetObjectEnable(each);
    } else {
      Misc::SetObjectDisable(each);
    }
  }
  // Leaving is open between problems of a practice and after a test, never during one.
  const bool canLeave = phase_ == Phase::Finished || (!testing_ && phase_ == Phase::Judged);
  if (canLeave) {
    Misc::SetObjectEnable(ExitButton);
  } else {
    Misc::SetObjectDisable(ExitButton);
  }
}

void AnzanFlashWindow::Update(float dt) {
  // The two tests are deliberately not an else-if: when the count-in ends, StepCountIn sets
  // Flashing and the run's first frame is stepped in the same update.
  if (phase_ == Phase::CountIn) StepCountIn(dt);
  if (phase_ == Phase::Flashing) StepFlash();
}

void AnzanFlashWindow::StepCountIn(float dt) {
  scene().KeepStepping();
  // The first frame is left out, since its dt reaches back to before the count-in began. Once the
  // array is full further frames are ignored: at 360 frames a second, 1.5 s gives about 540
  // frames, of which 256 are kept.
  if (frameTimeCount_ < static_cast<int>(frameTimes_.size()) && countIn_ > 0.0f) {
    frameTimes_[frameTimeCount_++] = dt;
  }
  // A reading opens with its own words instead of the beeps.
  if (mode_ == Mode::Flash && beeps_ < kCountInBeeps &&
      countIn_ >= static_cast<float>(beeps_) * kBeepSeconds) {
    PlaySound(services(), {SoundCue::CountdownBeep});
    ++beeps_;
    static constexpr const char* kDots[] = {"●", "● ●", "● ● ●"};
    SetLabelText(ReadyText, kDots[beeps_ - 1]);
  }
  countIn_ += dt;
  if (countIn_ < kBeepSeconds * kCountInBeeps) return;
  Misc::SetObjectDisable(ReadyText);
  Misc::SetObjectDisable(CaptionText);
  const AnzanLevel& level = AnzanLevels()[level_];
  // A reading takes the longer of the level's time and 1500 ms a number: ten numbers need at least
  // 15000 ms. At a pace of 150 that becomes 15000 * 150 / 100 = 22500 ms; multiplying first keeps
  // the integer division from losing the fraction.
  const int milliseconds =
      mode_ == Mode::Read ? std::max(level.milliseconds, level.count * kReadMillisecondsPerNumber)
                          : level.milliseconds;
  schedule_.emplace(level.count, milliseconds * pace_ / 100, EstimatedFramesPerSecond());
  trace_ = FlashTrace{};
  trace_.framesPerSecond = EstimatedFramesPerSecond();
  trace_.count = level.count;
  frame_ = 0;
  // -1 stands for a blank, which matches the display here, as BeginProblem hid the number.
  lastShown_ = -1;
  lastNumber_ = -1;
  phase_ = Phase::Flashing;
}

int AnzanFlashWindow::EstimatedFramesPerSecond() {
  if (frameTimeCount_ == 0) return kUsualDisplay;
  // The median: a frame or two held up by the system does not move it.
  const auto middle = frameTimes_.begin() + frameTimeCount_ / 2;
  // Only the middle element has to be in place, so a full sort is not needed. Times of 0.016, 0.2
  // and 0.017 s give 0.017, hence 59 frames a second. The array is reordered, but a second call
  // finds the same median.
  std::nth_element(frameTimes_.begin(), middle, frameTimes_.begin() + frameTimeCount_);
  // Written as a negation so that NaN falls back to the usual rate as well.
  if (!(*middle > 0.0f)) return kUsualDisplay;
  return std::clamp(static_cast<int>(std::lround(1.0f / *middle)), kSlowestDisplay,
                    kFastestDisplay);
}

// Each call uses up one frame of the schedule. The label is touched only when the position
// changes; positions are compared, not values, so two equal numbers in a row still count as a
// change.
void AnzanFlashWindow::StepFlash() {
  if (frame_ >= schedule_->totalFrames()) {
    BeginAnswer();
    return;
  }
  scene().KeepStepping();
  const int shown = schedule_->NumberAt(frame_++);
  if (shown != lastShown_ && mode_ == Mode::Read) {
    if (shown >= 0) {
      // Shifted by one because the opening phrase sits at index 0.
      Read(static_cast<size_t>(shown) + 1);
    } else {
      Misc::SetObjectDisable(CaptionText);
    }
    lastShown_ = shown;
  } else if (shown != lastShown_) {
    if (shown >= 0) {
      RequireComponent<TextLabel>(NumberText, "NumberText").SetNumber(problem_.numbers[shown]);
      Misc::SetObjectEnable(NumberText);
    } else {
      Misc::SetObjectDisable(NumberText);
    }
    lastShown_ = shown;
  }
  // Counts the frames each number really stood and those of the blank after it. Blanks before the
  // first number are not counted, as lastNumber_ is still -1.
  if (shown >= 0) {
    ++trace_.shown[shown];
    lastNumber_ = shown;
  } else if (lastNumber_ >= 0) {
    ++trace_.blank[lastNumber_];
  }
}

void AnzanFlashWindow::BeginAnswer() {
  Misc::SetObjectDisable(NumberText);
  // The closing phrase's caption stays up while the learner answers; Judge hides it.
  if (mode_ == Mode::Read) Read(readings_.size() - 1);
  phase_ = Phase::Answering;
  ShowOnly(AnswerPanel);
  AnswerEntry().Focus();
}

void AnzanFlashWindow::OnClickBoard() {
  if (phase_ != Phase::Answering) return;
  AnswerEntry().SetValue(RequireComponent<class Soroban>(Soroban, "Soroban").GetValue());
}

void AnzanFlashWindow::OnClickAnswer() {
  // Enter arrives here as well as the button. Since Judge leaves the Answering phase, a second
  // press cannot judge the same problem twice.
  if (phase_ != Phase::Answering) return;
  // Nothing entered yet: the answer waits.
  if (const std::optional<int64_t> answer = AnswerEntry().Value()) {
    Judge(static_cast<int32_t>(*answer));
  }
}

void AnzanFlashWindow::Judge(int32_t answer) {
  const bool right = answer == problem_.Sum();
  // Only a test may write here: a practice has no last problem, so its index would run past the
  // end of right_.
  if (testing_) right_[problemIndex_] = right;
  PlaySound(services(), {right ? SoundCue::AnswerRight : SoundCue::AnswerWrong});
  phase_ = Phase::Judged;
  Misc::SetObjectDisable(CaptionText);
  AnswerEntry().EndEdit();
  ShowOnly(JudgedPanel);
  auto& mark = RequireComponent<TextLabel>(MarkText, "MarkText");
  mark.SetText(right ? (japanese_ ? "○ せいかい！" : "○ Right!")
                     : (japanese_ ? "× ざんねん" : "× Not quite"));
  SetLabelText(NumbersText, anzan_text::NumberColumn(problem_.numbers, japanese_));
  SetLabelText(AnswerText,
               (japanese_ ? "あなたの こたえ " : "Your answer ") + std::to_string(answer));
  if (right) {
    Misc::SetObjectDisable(ShowMeButton);
  } else {
    Misc::SetObjectEnable(ShowMeButton);
  }
}

void AnzanFlashWindow::OnClickShowMe() {
  if (phase_ != Phase::Judged) return;
  RequireComponent<CoachReplay>(Replay, "Replay").Play(problem_.numbers);
}

void AnzanFlashWindow::OnClickNext() {
  if (phase_ != Phase::Judged) return;
  ++problemIndex_;
  // The index was just raised, so this holds after the last problem of a test; a practice never
  // ends here.
  if (testing_ && problemIndex_ == kAnzanTestProblems) {
    Finish();
    return;
  }
  BeginProblem();
}

void AnzanFlashWindow::Finish() {
  RequireComponent<CoachReplay>(Replay, "Replay").Stop();
  // Seven right answers give 7 * kAnzanPointsPerProblem. The result is stored before the finish
  // panel is shown.
  const int points =
      static_cast<int>(std::count(right_.begin(), right_.end(), true)) * kAnzanPointsPerProblem;
  RequireComponent<ApplicationData>(AppData, "AppData").AddAnzanResult(level_, points);
  phase_ = Phase::Finished;
  ShowOnly(FinishPanel);
  SetLabelText(ScoreText, anzan_text::GradeLine(points, GradeOf(points), japanese_));
  std::string marks;
  for (const bool right : right_) marks += right ? "○" : "×";
  SetLabelText(MarksText, marks);
}

void AnzanFlashWindow::OnClickRetry() {
  // Finished is reached only from a test, so a new test of the same level is the right restart.
  if (phase_ == Phase::Finished) StartTest(level_);
}

void AnzanFlashWindow::OnClickExit() {
  // Has no phase check and so works from any phase. Closed makes Update do nothing, and being set
  // before ShowOnly it hides the Exit button too.
  RequireComponent<CoachReplay>(Replay, "Replay").Stop();
  RequireComponent<class Soroban>(Soroban, "Soroban").ResetSoroban();
  phase_ = Phase::Closed;
  Misc::SetObjectDisable(CaptionText);
  AnswerEntry().EndEdit();
  ShowOnly(nullptr);
  Misc::SetObjectDisable(ThisWindow);
}

}  // namespace zorvella
