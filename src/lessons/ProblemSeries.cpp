/*
 * Runs a series of problem panels on two shared values, nowProblem and isProblemChanging.
 * StartNew, StartWrong and Answer leave the panels' visibility alone and raise the flag; the next
 * StepProblems takes it down, shows or hides panels and reports what happened. The problems and
 * their results stay on the panels, which is how a retry finds the wrong ones. Answers, hints and
 * shown problems also go to the learner progress when there is one.
 */
#include "lessons/ProblemSeries.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Misc.h"
#include "platform/Log.h"
#include "progress/LearnerProgress.h"

namespace zorvella {

ProblemPanel& ProblemSeries::ProblemOf(SceneObject* panel) const {
  if (ProblemPanel* problem = lookup_(panel)) return *problem;
  throw std::invalid_argument("problem panel " + (panel ? panel->Path() : std::string("(none)")) +
                              " carries no problem of the lesson");
}

void ProblemSeries::StartNew(const std::vector<SceneObject*>& panels, Log& log) {
  nowProblem = -1;
  ExecuteProblems.clear();
  std::vector<std::string> texts;
  texts.reserve(panels.size());
  bool repeatLogged = false;
  for (SceneObject* panel : panels) {
    ProblemPanel& problem = ProblemOf(panel);
    std::string text = problem.Create();
    int redraws = 0;
    while (std::find(texts.begin(), texts.end(), text) != texts.end()) {
      // The first draw is no redraw, so a panel calls Create at most 1 + 1000 times. Its last text
      // is then kept although it repeats, and only the first such panel of the series is logged.
      if (redraws == kMaxRedraws) {
        if (!repeatLogged) {
          log.Warning(panel->Path() + ": no new problem in " + std::to_string(kMaxRedraws) +
                      " draws; the series repeats a problem");
          repeatLogged = true;
        }
        break;
      }
      text = problem.Create();
      ++redraws;
    }
    texts.push_back(std::move(text));
    ExecuteProblems.push_back(panel);
  }
  isProblemChanging = true;
}

void ProblemSeries::StartWrong(const std::vector<SceneObject*>& panels) {
  nowProblem = -1;
  ExecuteProblems.clear();
  for (SceneObject* panel : panels) {
    if (!ProblemOf(panel).GetResult()) ExecuteProblems.push_back(panel);
  }
  isProblemChanging = true;
}

bool ProblemSeries::HasProblemOnScreen() const {
  return nowProblem >= 0 && nowProblem < static_cast<int>(ExecuteProblems.size());
}

// Also true of an empty series before its start, as -1 + 1 equals 0, so it does not tell that a
// problem is on screen.
bool ProblemSeries::IsLast() const {
  return nowProblem + 1 == static_cast<int>(ExecuteProblems.size());
}

ProblemPanel& ProblemSeries::Current() const {
  if (!HasProblemOnScreen()) throw std::logic_error("no problem of the series is on screen");
  return ProblemOf(ExecuteProblems[static_cast<size_t>(nowProblem)]);
}

std::vector<const ProblemPanel*> ProblemSeries::AskedProblems() const {
  std::vector<const ProblemPanel*> problems;
  problems.reserve(ExecuteProblems.size());
  for (SceneObject* panel : ExecuteProblems) problems.push_back(&ProblemOf(panel));
  return problems;
}

void ProblemSeries::Answer(int32_t value) {
  ProblemPanel& problem = Current();
  // Stored before the progress is told, because GetResult below is read from this same problem.
  problem.SetAnswer(problem.AnswerOnBoard(value));
  isProblemChanging = true;
  if (!progress) return;
  if (const coach::ProductPlan* plan = problem.ProductPlanOf()) {
    progress->Answered(*plan, problem.GetResult());
  } else {
    progress->Answered(problem.ProblemRows(), problem.ExpectedAnswerValue, problem.GetResult());
  }
}

void ProblemSeries::Shown(const ProblemPanel& problem) const {
  if (!progress) return;
  // A multiplication or a division is known by its answer: the watch reads rows of additions.
  if (problem.ProductPlanOf() != nullptr) {
    progress->ProblemShown();
  } else {
    progress->ProblemShown(problem.RowValues());
  }
}

std::string ProblemSeries::Hint() {
  if (progress) progress->HintShown();
  return Current().GetHint();
}

// With three panels and an answer between the steps, the reports are SeriesStart, NextProblem,
// NextProblem, SeriesEnd, while nowProblem goes 0, 1, 2 and stays at 2.
ProblemSeries::Step ProblemSeries::StepProblems() {
  if (!isProblemChanging) return Step::None;
  // Taken down ahead of every later return, so one request gives one step, and an empty series
  // does not stay pending.
  isProblemChanging = false;
  // A series with nothing to ask (a retry with no wrong problem) has nothing to show.
  if (ExecuteProblems.empty()) return Step::None;
  if (nowProblem == -1) {
    nowProblem = 0;
    Misc::SetObjectEnable(ExecuteProblems[0]);
    Shown(ProblemOf(ExecuteProblems[0]));
    return Step::SeriesStart;
  }
  SceneObject* answered = ExecuteProblems[static_cast<size_t>(nowProblem)];
  if (IsLast()) {
    Misc::SetObjectDisable(answered);
    return Step::SeriesEnd;
  }
  Misc::SetObjectDisable(answered);
  // Moved on before Shown, since Current reads the panel at nowProblem.
  ++nowProblem;
  Misc::SetObjectEnable(ExecuteProblems[static_cast<size_t>(nowProblem)]);
  Shown(Current());
  return Step::NextProblem;
}

}  // namespace zorvella
