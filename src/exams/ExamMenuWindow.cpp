/*
 * Keeps the exam menu on one index, chosen_, which points into the list of papers built when the
 * window is constructed; a button and its paper share that index. EnableWindow and OnClickLevel
 * set the index, and Refresh then redraws the buttons and labels from it and from the stored
 * progress and sittings. OnClickStart asks for the window to be hidden and hands the chosen format
 * and a seed to the sitting window. Showing and hiding are requests that Update carries out
 * through the switch.
 */
#include "exams/ExamMenuWindow.h"

#include <algorithm>
#include <stdexcept>

#include "coach/ProgressBook.h"
#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "exams/ExamHistory.h"
#include "exams/ExamReadiness.h"
#include "exams/ExamSittingWindow.h"
#include "exams/SittingTexts.h"
#include "platform/LabelButton.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "problems/ExamOpening.h"

namespace zorvella {

std::vector<const exams::ExamFormat*> ExamMenuWindow::OfferedFormats() {
  std::vector<const exams::ExamFormat*> offered;
  // The League's papers are offered from 15級 to 6級, the levels its exams are known by here.
  constexpr int kLeagueTop = 6;
  for (const exams::ExamBody body : {exams::ExamBody::League, exams::ExamBody::Federation,
                                     exams::ExamBody::FederationMental}) {
    for (const exams::ExamFormat& format : exams::ExamFormats()) {
      // A higher level number is an easier paper, so the floor keeps League levels 15 down to 6,
      // ten papers, and drops 5 and below.
      if (format.body == body && (body != exams::ExamBody::League || format.level >= kLeagueTop))
        offered.push_back(&format);
    }
  }
  // Refresh indexes this list once for each button, so a shorter one would be read past its end.
  if (offered.size() != static_cast<size_t>(kLevels)) {
    throw std::logic_error("the exam menu has a button for each of " + std::to_string(kLevels) +
                           " papers, not " + std::to_string(offered.size()));
  }
  return offered;
}

void ExamMenuWindow::Start() { Misc::SetObjectDisable(ThisWindow); }

void ExamMenuWindow::Update(float) { switch_.Step(ThisWindow); }

ApplicationData& ExamMenuWindow::Store() const {
  return RequireComponent<ApplicationData>(AppData, "AppData");
}

void ExamMenuWindow::EnableWindow() {
  const std::vector<exams::PastSitting> past = exams::PastSittings(Store().GetExams());
  // The search compares addresses. With no sitting yet, or one of a paper not offered here, it
  // ends at end() and the first button is chosen.
  const auto latest =
      past.empty() ? offered_.end() : std::find(offered_.begin(), offered_.end(), past[0].format);
  chosen_ = latest == offered_.end() ? 0 : static_cast<int>(latest - offered_.begin());
  Refresh();
  switch_.RequestShow();
}

void ExamMenuWindow::DisableWindow() { switch_.RequestHide(); }

void ExamMenuWindow::OnClickLevel(int level) {
  // chosen() indexes without a check, so an index outside the buttons must stop here.
  if (level < 0 || level >= kLevels) return;
  chosen_ = level;
  Refresh();
}

bool ExamMenuWindow::ChosenOpens() const {
  ApplicationData& store = Store();
  // The rule counts lessons from one and the store from zero: lesson 8 asks for
  // GetTestFinished(7).
  return exams::ExamOpens(chosen(),
                          [&store](int lesson) { return store.GetTestFinished(lesson - 1); });
}

void ExamMenuWindow::OnClickStart() {
  if (!ChosenOpens()) return;
  DisableWindow();
  // A new paper each time; the seed is the platform's, so a test that seeds it sees the same.
  const auto seed = static_cast<uint64_t>(Random::Range(0, 1 << 30));
  RequireComponent<ExamSittingWindow>(Sitting, "Sitting").StartSitting(chosen(), seed);
}

void ExamMenuWindow::Refresh() {
  const bool japanese = TextsAreJapanese(scene());
  for (int i = 0; i < kLevels; ++i) {
    auto& button = RequireComponent<LabelButton>(LevelButtons[i], "LevelButtons");
    button.SetCaption(exams::ScreenLevelName(offered_[i]->level, japanese));
    button.Refresh();
    LevelLook.Paint(button, i == chosen_);
    // The chosen level is told apart by its fill only: a screen reader says it.
    button.spokenState = SpokenState({.chosen = i == chosen_}, japanese);
  }
  const exams::ExamFormat& format = chosen();
  SetLabelText(DetailText, exams::PaperDetail(format, japanese));
  // A learner without practice has no estimate, which counts as not ready.
  const bool ready =
      exams::MarksReady(exams::LearnerEstimate(format, coach::ProgressBook(Store().GetProgress())));
  const bool opens = ChosenOpens();
  // Needed lessons take precedence over the ready mark. Each text brings its own line break, so
  // having no mark leaves no blank line.
  const std::string mark = !opens  ? "\n" + exams::OpeningText(exams::LessonsNeeded(format), japanese)
                           : ready ? (japanese ? "\n◎ できそう" : "\n◎ Ready")
                                   : "";
  SetLabelText(RuleText, exams::PassRuleText(format, japanese) + mark);
  if (opens) {
    Misc::SetObjectEnable(StartButton);
  } else {
    Misc::SetObjectDisable(StartButton);
  }
  const std::string lines = exams::SittingLines(exams::PastSittings(Store().GetExams(), &format),
                                                kHistoryLines, false, japanese);
  SetLabelText(HistoryText, !lines.empty() ? lines
                            : japanese     ? "まだ うけて いません"
                                           : "Not sat yet");
}

}  // namespace zorvella
