/*
 * Turns a request for a lesson or level problem into a rule from ProblemRules and runs that rule
 * at once, returning the rows it generates. No drawing logic and no state live here: sizes and
 * limits are handed to the rule factory unchanged, and an exception from building or running the
 * rule reaches the caller.
 */
#include "problems/CreateProblem.h"

#include "problems/ProblemRules.h"

namespace zorvella::LessonProblem {

// The rule is a temporary that lives until the end of the full expression, long enough for
// Generate to hand back its rows by value.
std::vector<Number> CreateProblem::CreateLesson2() { return ProblemRules::Lesson2().Generate(); }
std::vector<Number> CreateProblem::CreateLesson3() { return ProblemRules::Lesson3().Generate(); }
std::vector<Number> CreateProblem::CreateLesson4() { return ProblemRules::Lesson4().Generate(); }
std::vector<Number> CreateProblem::CreateLesson5() { return ProblemRules::Lesson5().Generate(); }
std::vector<Number> CreateProblem::CreateLesson6() { return ProblemRules::Lesson6().Generate(); }
std::vector<Number> CreateProblem::CreateLesson7() { return ProblemRules::Lesson7().Generate(); }
std::vector<Number> CreateProblem::CreateTimeAtack(int digit) {
  return ProblemRules::TimeAtack(digit).Generate();
}

std::vector<Number> CreateProblem::CreateLv2__(int mindigit, int maxdigit, int rownum) {
  return ProblemRules::Lv2__(mindigit, maxdigit, rownum).Generate();
}
std::vector<Number> CreateProblem::CreateLv3(int mindigit, int maxdigit, int rownum) {
  return ProblemRules::Lv3(mindigit, maxdigit, rownum).Generate();
}
std::vector<Number> CreateProblem::CreateLv4(int mindigit, int maxdigit, int rownum) {
  return ProblemRules::Lv4(mindigit, maxdigit, rownum).Generate();
}
std::vector<Number> CreateProblem::CreateLv5(int mindigit, int maxdigit, int rownum) {
  return ProblemRules::Lv5(mindigit, maxdigit, rownum).Generate();
}
std::vector<Number> CreateProblem::CreateLesson5_1(int mindigit, int maxdigit, int rownum,
                                                   int maxval) {
  return ProblemRules::Lesson5_1(mindigit, maxdigit, rownum, maxval).Generate();
}
std::vector<Number> CreateProblem::CreateLesson5_2(int mindigit, int maxdigit, int rownum,
                                                   int maxval) {
  return ProblemRules::Lesson5_2(mindigit, maxdigit, rownum, maxval).Generate();
}
std::vector<Number> CreateProblem::CreateLesson6_0(int mindigit, int maxdigit, int rownum,
                                                   int maxval) {
  return ProblemRules::Lesson6_0(mindigit, maxdigit, rownum, maxval).Generate();
}
std::vector<Number> CreateProblem::CreateLesson6_1(int mindigit, int maxdigit, int rownum,
                                                   int maxval) {
  return ProblemRules::Lesson6_1(mindigit, maxdigit, rownum, maxval).Generate();
}
std::vector<Number> CreateProblem::CreateLesson7(int mindigit, int maxdigit, int rownum,
                                                 int maxval) {
  // Returning before the rule is built keeps a rownum of 0 or less away from Generate, which the
  // other parameterised generators let throw. Callers get an empty vector here, so they must check
  // for rows before reading the answer from the last one.
  if (rownum < 1) return {};
  return ProblemRules::Lesson7(mindigit, maxdigit, rownum, maxval).Generate();
}

}  // namespace zorvella::LessonProblem
