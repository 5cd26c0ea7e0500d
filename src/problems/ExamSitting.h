#pragma once

#include <cstdint>
#include <vector>

#include "problems/ExamFormat.h"
#include "problems/ExamMarking.h"
#include "problems/ExamPaper.h"

namespace zorvella::exams {

// Where a problem stands on its paper.
struct ProblemPlace {
  int section = 0;
  int problem = 0;
  bool operator==(const ProblemPlace&) const = default;
};

// A paper being sat, as the clock and the body's order allow: one problem before the learner at
// a time, each answered once or passed over for later.
//
// Where each section has its own time (the League), the sections come one after another and
// each has its own clock from the moment it starts; a section ends when its time runs out,
// when every problem of it is answered, or when the learner says it is done. Where one time
// covers the paper, the sections may be taken in any order where the body allows it, and the
// paper ends when the time runs out, every problem is answered, or the learner hands it in.
// A problem passed over comes back after the others of its section (of the paper, where the
// order is free) until it is answered or the time ends.
class ExamSitting {
 public:
  ExamSitting(const ExamFormat& format, uint64_t seed);

  const ExamFormat& format() const { return *paper_.format; }
  const ExamPaper& paper() const { return paper_; }
  const PaperAnswers& answers() const { return answers_; }
  bool finished() const { return finished_; }
  ProblemPlace place() const { return place_; }
  const ExamProblem& problem() const;
  // The problems of the current section answered so far.
  int AnsweredInSection() const;

  // Answers the problem before the learner and moves on. Nothing happens once finished.
  void Answer(int64_t value);
  // Leaves the problem unanswered for now and moves on to the next unanswered one.
  void PassOver();
  // Turns to `section`, at its first unanswered problem, where the body lets the sections be
  // taken in any order; false (nothing changed) where it does not, where the section is
  // answered whole, or once finished. Throws
  // std::out_of_range for a section the paper does not have.
  bool TurnTo(int section);
  // The learner is done with the part the clock times: the section, or the whole paper.
  void Done();
  // Lets `seconds` of the clock run; the part whose time runs out ends.
  void Pass(double seconds);

  // The seconds left on the clock shown: the section's own, or the paper's.
  double SecondsLeft() const;
  // The seconds the paper has taken, the sections' own times added up.
  int SecondsUsed() const;
  PaperMarks Marks() const { return MarkPaper(paper_, answers_); }
  // The problems not answered right, in the paper's order.
  std::vector<ProblemPlace> Missed() const;

 private:
  bool OwnTimes() const { return paper_.format->seconds == 0; }
  bool Answered(ProblemPlace place) const;
  // The next unanswered problem after the current one, in the part being worked; whether any.
  bool MoveToNextUnanswered();
  void EndPart();

  ExamPaper paper_;
  PaperAnswers answers_;
  ProblemPlace place_;
  std::vector<double> sectionSeconds_;  // the time each section has taken so far
  bool finished_ = false;
};

}  // namespace zorvella::exams
