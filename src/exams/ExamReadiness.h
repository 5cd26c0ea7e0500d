#pragma once

#include <optional>

#include "coach/Mastery.h"
#include "coach/ProgressBook.h"
#include "core/ProgressRecord.h"
#include "problems/ExamFormat.h"
#include "problems/ExamPaper.h"

namespace zorvella::exams {

// A level is marked ready when the estimate of passing its paper reaches this.
inline constexpr double kReadyEstimate = 0.8;

// How long the learner takes for one row of a problem, from the days practised lately (their
// seconds over their problems, the lessons' problems being three rows long); none before any
// practice.
std::optional<double> SecondsPerRow(const Progress& record);

// What a problem of a paper asks of the learner: the techniques it takes, and the rows it is
// entered in (a multiplication's or a division's: the dividend set, then each step). Nothing
// for a product the board cannot work.
struct ProblemWork {
  coach::TechniqueSet takes;
  int rows = 0;
};
ProblemWork WorkOf(const ExamProblem& problem);

// The probability of passing a paper of `format`, for a learner whose techniques are known as
// `mastery` says and who takes `secondsPerRow` a row. The knowledge of each technique is drawn
// from its estimate, many times over; each time a problem of the level is right as the mastery
// model says (every technique it takes known and not slipped, or guessed), the problems the
// time allows are answered, and the body's rule passes the points or not. None for a pace that
// is no time (negative or not a number).
std::optional<double> PassEstimate(const ExamFormat& format, const coach::MasteryModel& mastery,
                                   double secondsPerRow);
// The estimate for the learner of `book`, at the pace of their days practised; none before any
// practice.
std::optional<double> LearnerEstimate(const ExamFormat& format, const coach::ProgressBook& book);
// Whether an estimate earns the ready mark.
inline bool MarksReady(std::optional<double> estimate) {
  return estimate && *estimate >= kReadyEstimate;
}

}  // namespace zorvella::exams
