/*
 * Takes a learner through one paper, from its first problem to the marks and a look back at what
 * was missed. The sitting object holds the paper, the answers and the time; the window passes it
 * each click and each frame's time, and Follow then brings the screen up to date or ends the
 * paper. phase_ decides which handlers act and keeps them off the sitting object until
 * StartSitting has made one. The stored record is written at the start and replaced when the paper
 * ends or is left. On the results, ShowMissed also prepares the replay that OnClickShowMe plays.
 */
#include "exams/ExamSittingWindow.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "abacus/Soroban.h"
#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/NumberEntry.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "exams/ExamHistory.h"
#include "exams/SittingTexts.h"
#include "guidance/CoachReplay.h"
#include "problems/ExamOpening.h"
#include "platform/LabelButton.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"

namespace zorvella {

namespace {

void ShowIf(SceneObject* object, bool shown) {
  if (shown) {
    Misc::SetObjectEnable(object);
  } else {
    Misc::SetObjectDisable(object);
  }
}

}  // namespace

void ExamSittingWindow::Awake() {
  // Enter in the answer field does the same as the answer button, through the same phase check.
  AnswerEntry().onEnter.AddListener([this] { OnClickAnswer(); });
}

void ExamSittingWindow::Start() { Misc::SetObjectDisable(ThisWindow); }

NumberEntry& ExamSittingWindow::AnswerEntry() const {
  return RequireComponent<NumberEntry>(Entry, "Entry");
}

void ExamSittingWindow::StartSitting(const exams::ExamFormat& format, uint64_t seed) {
  sitting_.emplace(format, seed);
  japanese_ = TextsAreJapanese(scene());
  // Set before ShowOnly, which reads the phase to decide whether the exit button shows.
  phase_ = Phase::Sitting;
  // Stands for no time shown yet. Otherwise a paper starting at the very second last displayed
  // would leave the clock label unwritten.
  shownSeconds_ = -1;
  missed_.clear();
  RequireComponent<CoachReplay>(Replay, "Replay").Stop();
  Misc::SetObjectEnable(ThisWindow);
  ShowOnly(SittingPanel);
  const int sections = static_cast<int>(format.sections.size());
  for (int s = 0; s < kMostSections; ++s) {
    // Section buttons appear only for a paper worked in any order, and those beyond its number of
    // sections stay hidden.
    const bool offered = format.anyOrder && s < sections;
    if (offered)
      SetButtonCaption(SectionButtons[s], exams::ScreenSectionName(format, s, japanese_));
    ShowIf(SectionButtons[s], offered);
  }
  // The mental paper is worked in the head: the board gives no answer to it.
  ShowIf(BoardButton, format.body != exams::ExamBody::FederationMental);
  // Kept from the start as left, so that a paper the application's end cuts off stays one.
  Keep(true, true);
  ShowProblem();
  ShowClock();
}

void ExamSittingWindow::ShowOnly(SceneObject* panel) {
  // Passing null matches neither panel and so hides both, as OnClickExit does.
  for (SceneObject* each : {SittingPanel, ResultPanel}) ShowIf(each, each == panel);
  // The way back is open once the paper is marked, never while it is sat: × asks first.
  ShowIf(ExitButton, phase_ != Phase::Sitting);
}

void ExamSittingWindow::ShowProblem() {
  const exams::ProblemPlace place = sitting_->place();
  const exams::ExamFormat& format = sitting_->format();
  // Remembered so that Follow can tell when the sitting has moved to another problem.
  shownPlace_ = place;
  // Where the sections are chosen by their buttons, those name the section.
  SetLabelText(TitleText,
               exams::ScreenLevelName(format.level, japanese_) + (japanese_ ? "　" : "  ") +
                   (format.anyOrder ? (japanese_ ? "けんてい" : "exam")
                                    : exams::ScreenSectionName(format, place.section, japanese_)));
  // Places count from zero within a section while printed numbers start at firstProblem: with 11
  // there, place 2 shows as (13).
  const int first = format.sections[place.section].firstProblem;
  SetLabelText(NumberText, "(" + std::to_string(first + place.problem) + ")");
  SetLabelText(RowsText, exams::RowsColumn(sitting_->problem()));
  const std::string answered = std::to_string(sitting_->AnsweredInSection()) + "/" +
                               std::to_string(format.sections[place.section].problems);
  SetLabelText(CountText, (japanese_ ? "こたえた かず " : "Answered ") + answered);
  for (int s = 0; s < kMostSections; ++s) {
    auto& button = RequireComponent<LabelButton>(SectionButtons[s], "SectionButtons");
    SectionLook.Paint(button, s == place.section);
  }
  // A かけ算 or わり算 problem shows its unit point on the board, as the lessons do; a plan that
  // is none (みとり算) reads the whole board.
  const exams::ExamProblem& problem = sitting_->problem();
  if (problem.kind == exams::SectionKind::Mitori ||
      !coach::ProductPlanner::Plan(exams::ProductOf(problem), problemPlan_)) {
    // Clears the plan left by the problem before, by which OnClickBoard would otherwise read the
    // board.
    problemPlan_ = coach::ProductPlan{};
  }
  // A member of this class is also called Soroban and hides the type, hence the word class here
  // and the namespace before the constant.
  auto& board = RequireComponent<class Soroban>(Soroban, "Soroban");
  board.SetUnitPoint(problemPlan_.stepCount > 0 ? problemPlan_.unitRod
                                                : zorvella::Soroban::kNoUnitPoint);
  // Board and entry start empty, so nothing left from one problem can be given as the answer to
  // the next.
  board.ResetSoroban();
  AnswerEntry().Clear();
  AnswerEntry().Focus();
}

void ExamSittingWindow::ShowClock() {
  // Rounded up, so the clock reads 1 with 0.3 seconds left and reaches 0 only when the time is
  // gone. The label is rewritten only when the whole second changes.
  const int seconds = static_cast<int>(std::ceil(sitting_->SecondsLeft()));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  char text[32];
  std::snprintf(text, sizeof text, "%s%s", japanese_ ? "のこり " : "Left ",
                exams::ClockChars(seconds).data());
  SetLabelText(ClockText, text);
}

void ExamSittingWindow::Update(float dt) {
  if (phase_ != Phase::Sitting) return;
  // The clock runs on whether or not anything is touched.
  scene().KeepStepping();
  // Time alone can end the paper or move it on, so this is followed up just as a click is.
  sitting_->Pass(dt);
  Follow();
}

void ExamSittingWindow::Follow() {
  // Tested first, so that no further problem or time is drawn for a paper that is over.
  if (sitting_->finished()) {
    Finish();
    return;
  }
  // Update comes through here each frame. Redrawing without this test would clear the board and a
  // half-typed answer every time.
  if (sitting_->place() != shownPlace_) ShowProblem();
  ShowClock();
}

void ExamSittingWindow::OnClickAnswer() {
  if (phase_ != Phase::Sitting) return;
  // Nothing entered yet: the answer waits.
  if (const std::optional<int64_t> answer = AnswerEntry().Value()) {
    sitting_->Answer(*answer);
    Follow();
  }
}

// Only fills the entry with the board's reading; the learner still has to give it as the answer,
// and may change it first.
void ExamSittingWindow::OnClickBoard() {
  if (phase_ != Phase::Sitting) return;
  // A product is read at its unit point: a division's quotient stands left of the dividend.
  AnswerEntry().SetValue(
      problemPlan_.ReadAnswer(RequireComponent<class Soroban>(Soroban, "Soroban").GetValue()));
}

void ExamSittingWindow::OnClickPassOver() {
  if (phase_ != Phase::Sitting) return;
  sitting_->PassOver();
  Follow();
}

void ExamSittingWindow::OnClickDone() {
  if (phase_ != Phase::Sitting) return;
  sitting_->Done();
  Follow();
}

void ExamSittingWindow::OnClickSection(int section) {
  if (phase_ != Phase::Sitting || section < 0 ||
      section >= static_cast<int>(sitting_->paper().sections.size())) {
    return;
  }
  // When the turn is refused nothing is redrawn, so the board and the entry keep what they hold.
  if (sitting_->TurnTo(section)) ShowProblem();
}

// Each sitting has one record: StartSitting adds it, and later calls replace the newest one. That
// relies on no other sitting being added in between. The record is built afresh from the sitting
// each time, with the day of the call.
void ExamSittingWindow::Keep(bool abandoned, bool begun) {
  auto& store = RequireComponent<ApplicationData>(AppData, "AppData");
  ExamSittingRecord kept = exams::RecordOf(*sitting_, abandoned, store.today());
  if (begun) {
    store.AddExamSitting(std::move(kept));
  } else {
    store.ReplaceNewestExamSitting(std::move(kept));
  }
}

void ExamSittingWindow::Finish() {
  // Changed before ShowOnly, so that the exit button appears with the results.
  phase_ = Phase::Result;
  // Replaces the record kept as abandoned since the start with the finished one.
  Keep(false);
  AnswerEntry().EndEdit();
  ShowOnly(ResultPanel);
  const exams::ExamFormat& format = sitting_->format();
  const exams::PaperMarks marks = sitting_->Marks();
  SetLabelText(TitleText, exams::ScreenLevelName(format.level, japanese_) +
                              (japanese_ ? "　けっか" : "  Results"));
  SetLabelText(CountText, "");
  SetLabelText(ClockText, "");
  auto& verdict = RequireComponent<TextLabel>(VerdictText, "VerdictText");
  verdict.SetText(marks.passed ? exams::OutcomeText(exams::SittingOutcome::Passed, japanese_) +
                                     (japanese_ ? "！" : "!")
                               : exams::OutcomeText(exams::SittingOutcome::Failed, japanese_));
  verdict.color = marks.passed ? PassedInk : FailedInk;
  SetLabelText(SectionsText, exams::SectionLines(format, marks, japanese_));
  SetLabelText(TotalText, exams::TotalLine(marks, sitting_->SecondsUsed(), japanese_));
  SetLabelText(RuleText, exams::PassRuleText(format, japanese_));
  missed_ = sitting_->Missed();
  // Back to the first missed problem before ShowMissed uses the index, which may be left from a
  // longer list.
  missedAt_ = 0;
  ShowMissed();
}

void ExamSittingWindow::ShowMissed() {
  // Guards the calls below: ReadyReplay indexes the list and must not run when it is empty.
  const bool any = !missed_.empty();
  ShowIf(MissedText, any);
  // A problem whose way needs more rods than the board has is not shown on it.
  ShowIf(ShowMeButton, any && ReadyReplay());
  for (SceneObject* each : {PrevButton, NextButton}) ShowIf(each, missed_.size() > 1);
  if (!any) {
    SetLabelText(MissedTitle, japanese_ ? "まちがいは ありません" : "Nothing missed");
    return;
  }
  const exams::ProblemPlace place = missed_[missedAt_];
  SetLabelText(MissedTitle, (japanese_ ? "まちがえた もんだい " : "Missed ") +
                                std::to_string(missedAt_ + 1) + "/" +
                                std::to_string(missed_.size()));
  const exams::ExamSection& section = sitting_->paper().sections[place.section];
  // Problems left unanswered are listed as missed too, so there may be no answer to show.
  const std::optional<int64_t>& given = sitting_->answers()[place.section][place.problem];
  const std::string yours =
      given ? (japanese_ ? "あなたの こたえ " : "Your answer ") + std::to_string(*given)
            : (japanese_ ? "こたえて いません" : "Not answered");
  SetLabelText(MissedText, "(" + std::to_string(section.format->firstProblem + place.problem) +
                               ")  " + exams::ProblemLine(section.problems[place.problem]) + "\n" +
                               yours);
}

void ExamSittingWindow::OnClickMissed(int step) {
  if (phase_ != Phase::Result || missed_.empty()) return;
  const int count = static_cast<int>(missed_.size());
  // Wraps round at both ends. In C++ the remainder of a negative number is negative, so count is
  // added before the second one: from the first of three, a step of -1 gives (-1 + 3) % 3 = 2, the
  // last.
  missedAt_ = ((missedAt_ + step) % count + count) % count;
  // Stopped before ShowMissed overwrites the plan or rows with those of another problem.
  RequireComponent<CoachReplay>(Replay, "Replay").Stop();
  ShowMissed();
}

// More than a test: it leaves in replayIsProduct_, and in the plan or the rows, what OnClickShowMe
// will play. It must run again whenever missedAt_ changes, as ShowMissed sees to.
bool ExamSittingWindow::ReadyReplay() {
  const exams::ProblemPlace place = missed_[missedAt_];
  const exams::ExamProblem& problem =
      sitting_->paper().sections[place.section].problems[place.problem];
  const auto& replay = RequireComponent<CoachReplay>(Replay, "Replay");
  replayIsProduct_ = problem.kind != exams::SectionKind::Mitori;
  if (replayIsProduct_) {
    // The replay is asked about the plan only if planning succeeded.
    return coach::ProductPlanner::Plan(exams::ProductOf(problem), replayPlan_) &&
           replay.CanPlay(replayPlan_);
  }
  replayRows_.assign(problem.rows.begin(), problem.rows.end());
  return replay.CanPlay(replayRows_);
}

void ExamSittingWindow::OnClickShowMe() {
  if (phase_ != Phase::Result || missed_.empty()) return;
  auto& replay = RequireComponent<CoachReplay>(Replay, "Replay");
  // Plays what the last ReadyReplay prepared, without checking again; the button is shown only
  // where that check passed.
  if (replayIsProduct_) {
    replay.Play(replayPlan_);
  } else {
    replay.Play(replayRows_);
  }
}

void ExamSittingWindow::OnClickExit() {
  // Leaving in the middle stores the answers given so far as an abandoned sitting. After the
  // results, the record Finish kept stands.
  if (phase_ == Phase::Sitting) Keep(true);
  // The replay ends before the board is cleared, and the unit point goes too, so the board keeps
  // nothing of the last product.
  RequireComponent<CoachReplay>(Replay, "Replay").Stop();
  auto& board = RequireComponent<class Soroban>(Soroban, "Soroban");
  board.SetUnitPoint(zorvella::Soroban::kNoUnitPoint);
  board.ResetSoroban();
  AnswerEntry().EndEdit();
  phase_ = Phase::Closed;
  ShowOnly(nullptr);
  Misc::SetObjectDisable(ThisWindow);
}

}  // namespace zorvella
