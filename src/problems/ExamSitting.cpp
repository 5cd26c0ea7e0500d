/*
 * Runs one learner through a drawn paper: the current place, the answers, the time spent and the
 * end. Answer, PassOver and TurnTo move the place, while Pass charges time to the current section.
 * Running out of problems or time, or calling Done, leads to EndPart, which opens the next section
 * on papers with separate times and otherwise finishes the sitting. Once finished, these calls
 * change nothing.
 */
#include "problems/ExamSitting.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace zorvella::exams {

ExamSitting::ExamSitting(const ExamFormat& format, uint64_t seed)
    : paper_(DrawPaper(format, seed)), sectionSeconds_(format.sections.size(), 0.0) {
  // Gives each problem an empty optional, so answers can be indexed by the same section and
  // problem numbers as the paper.
  for (const ExamSection& section : paper_.sections) answers_.emplace_back(section.problems.size());
}

const ExamProblem& ExamSitting::problem() const {
  return paper_.sections[place_.section].problems[place_.problem];
}

bool ExamSitting::Answered(ProblemPlace place) const {
  return answers_[place.section][place.problem].has_value();
}

int ExamSitting::AnsweredInSection() const {
  const auto& section = answers_[place_.section];
  return static_cast<int>(
      std::count_if(section.begin(), section.end(), [](const auto& a) { return a.has_value(); }));
}

void ExamSitting::Answer(int64_t value) {
  if (finished_) return;
  answers_[place_.section][place_.problem] = value;
  // False means that nothing in this part is unanswered any more, so the last answer ends it
  // without a call to Done.
  if (!MoveToNextUnanswered()) EndPart();
}

void ExamSitting::PassOver() {
  // The result can be ignored: if the current problem is the only one open, the search comes back
  // to it and the place stays.
  if (!finished_) MoveToNextUnanswered();
}

bool ExamSitting::MoveToNextUnanswered() {
  // The problems of the part in turn, starting after the current one and coming round to it.
  std::vector<ProblemPlace> order;
  const int sections = static_cast<int>(paper_.sections.size());
  for (int s = 0; s < sections; ++s) {
    // With separate times, only the current section's problems may be visited.
    if (OwnTimes() && s != place_.section) continue;
    for (int p = 0; p < static_cast<int>(paper_.sections[s].problems.size()); ++p) {
      order.push_back({s, p});
    }
  }
  const auto at = std::find(order.begin(), order.end(), place_);
  // From problem 2 of 0 to 4 the order becomes 3, 4, 0, 1, 2, with the current problem last.
  std::rotate(order.begin(), at + 1, order.end());
  for (const ProblemPlace& next : order) {
    if (!Answered(next)) {
      place_ = next;
      return true;
    }
  }
  return false;
}

bool ExamSitting::TurnTo(int section) {
  // Checked before the finished state, so a bad index throws even after the sitting has ended.
  if (section < 0 || section >= static_cast<int>(paper_.sections.size())) {
    throw std::out_of_range("exam section " + std::to_string(section));
  }
  if (finished_ || !paper_.format->anyOrder) return false;
  const auto& answers = answers_[section];
  const auto open =
      std::find_if(answers.begin(), answers.end(), [](const auto& a) { return !a.has_value(); });
  // Each problem is answered once: a section answered whole has nothing left to turn to.
  if (open == answers.end()) return false;
  place_ = {section, static_cast<int>(open - answers.begin())};
  return true;
}

void ExamSitting::Done() {
  if (!finished_) EndPart();
}

// Moving on is one way: problems left open in the old section stay unanswered, and its unused time
// is not added to the next.
void ExamSitting::EndPart() {
  if (OwnTimes() && place_.section + 1 < static_cast<int>(paper_.sections.size())) {
    place_ = {place_.section + 1, 0};
    return;
  }
  finished_ = true;
}

void ExamSitting::Pass(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (finished_ || !(seconds > 0.0)) return;
  // Read before charging, since the charge alters it. With 5 seconds left, 8 passed seconds charge
  // 5 and end the part; the other 3 are dropped.
  const double left = SecondsLeft();
  sectionSeconds_[place_.section] += std::min(seconds, left);
  if (seconds >= left) EndPart();
}

double ExamSitting::SecondsLeft() const {
  if (OwnTimes()) {
    return std::max(
        0.0, paper_.format->sections[place_.section].seconds - sectionSeconds_[place_.section]);
  }
  // On a shared clock the time is still recorded by section, so the sum over all sections is what
  // has been used.
  const double used = std::accumulate(sectionSeconds_.begin(), sectionSeconds_.end(), 0.0);
  return std::max(0.0, paper_.format->seconds - used);
}

int ExamSitting::SecondsUsed() const {
  return static_cast<int>(
      std::lround(std::accumulate(sectionSeconds_.begin(), sectionSeconds_.end(), 0.0)));
}

std::vector<ProblemPlace> ExamSitting::Missed() const {
  std::vector<ProblemPlace> missed;
  for (int s = 0; s < static_cast<int>(paper_.sections.size()); ++s) {
    const std::vector<ExamProblem>& problems = paper_.sections[s].problems;
    for (int p = 0; p < static_cast<int>(problems.size()); ++p) {
      // An empty answer differs from any number, so unanswered problems count as missed.
      if (answers_[s][p] != problems[p].answer) missed.push_back({s, p});
    }
  }
  return missed;
}

}  // namespace zorvella::exams
