#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "problems/ProblemPanel.h"

namespace zorvella {

class LearnerProgress;
class Log;

// The series of problems a practice or a test asks, one panel after the other: drawing a new
// series, answering the problem on screen, and the frame step that moves to the next panel.
// A window holds one as a member; what it shows around the panels it does itself, on what the
// step reports.
//
//   call / step                  nowProblem   panels
//   StartNew or StartWith        -1           unchanged; the first shows at the next step
//   step (series starts)          0           panel 0 shown
//   Answer, step                 +1           the answered one hidden, the next shown
//   last Answer, step            unchanged    the last one hidden
class ProblemSeries {
 public:
  // The lesson's problem on a panel, or null when the panel carries none of the lesson's class.
  using ProblemLookup = ProblemPanel* (*)(SceneObject* panel);

  // How often one panel draws again for a text of its own before a repeat is accepted (and
  // logged, once a series): a problem class with fewer different problems than the series has
  // panels must not hang the start of a series.
  static constexpr int kMaxRedraws = 1000;

  enum class Step {
    None,         // nothing was pending
    SeriesStart,  // the first panel is shown
    NextProblem,  // the next panel is shown
    SeriesEnd,    // the last panel is hidden
  };

  explicit ProblemSeries(ProblemLookup lookup) : lookup_(lookup) {}

  std::vector<SceneObject*> ExecuteProblems;  // panels of the series, in the order asked
  int nowProblem = -1;                        // index in ExecuteProblems; -1 before the first
  // Where each answer, the time it took and whether a hint was seen go; none in a scene
  // without one.
  LearnerProgress* progress = nullptr;
  bool isProblemChanging = false;  // a step waits for the next frame step

  // The problem on `panel`; throws std::invalid_argument when it carries none of the lesson's.
  ProblemPanel& ProblemOf(SceneObject* panel) const;

  // Back before a series' first problem.
  void Rewind() { nowProblem = -1; }
  // A new problem on every one of `panels`, each text different from the others'.
  void StartNew(const std::vector<SceneObject*>& panels, Log& log);
  // The panels whose problem is still answered wrong, asked again as they are.
  void StartWrong(const std::vector<SceneObject*>& panels);

  // Whether a series just started waits for the step that shows its first problem. Two series
  // buttons lifted in one frame click both; only the first may start a series.
  bool StartPending() const { return isProblemChanging && nowProblem == -1; }
  bool HasProblemOnScreen() const;
  // Whether the problem on screen takes an answer (or a hint) now: only once until the step
  // that shows the next one. Two fingers lifted from Answer in one frame click it twice; the
  // second click must not answer the same problem again with the board already cleared.
  bool AwaitsAnswer() const { return HasProblemOnScreen() && !isProblemChanging; }
  // Whether the problem on screen is the series' last.
  bool IsLast() const;
  ProblemPanel& Current() const;
  // The problems of the series, in the order asked.
  std::vector<const ProblemPanel*> AskedProblems() const;
  // Records `value` as the answer to the problem on screen; the next one shows at the next step.
  void Answer(int32_t value);
  // A hint of the problem on screen, noted as seen.
  std::string Hint();

  // The frame step: shows and hides the panels and reports what happened.
  Step StepProblems();

 private:
  // Tells the progress that `problem` is on screen.
  void Shown(const ProblemPanel& problem) const;

  ProblemLookup lookup_;
};

// The lookup of a lesson whose problems are of class P.
template <class P>
ProblemPanel* FindProblem(SceneObject* panel) {
  return panel == nullptr ? nullptr : panel->GetComponent<P>();
}

}  // namespace zorvella
