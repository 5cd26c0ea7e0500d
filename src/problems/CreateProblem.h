#pragma once

#include <vector>

#include "problems/Number.h"

namespace zorvella::LessonProblem {

// The problem generators. Each returns one problem, row 0 first, whose first row is added,
// whose running total never goes below 0 and whose digit operations satisfy the rule of its
// lesson (see ProblemRules); the answer is sumValue of the last row. Each draws until a problem
// fits, with no attempt limit.
class CreateProblem {
 public:
  static std::vector<Number> CreateLesson2();
  static std::vector<Number> CreateLesson3();
  static std::vector<Number> CreateLesson4();
  static std::vector<Number> CreateLesson5();
  static std::vector<Number> CreateLesson6();
  static std::vector<Number> CreateLesson7();
  static std::vector<Number> CreateTimeAtack(int digit);

  // The parameterised generators take their sizes from the caller; rownum < 1 throws
  // std::invalid_argument, except for the four-argument CreateLesson7, which returns no rows.
  static std::vector<Number> CreateLv2__(int mindigit, int maxdigit, int rownum);
  static std::vector<Number> CreateLv3(int mindigit, int maxdigit, int rownum);
  static std::vector<Number> CreateLv4(int mindigit, int maxdigit, int rownum);
  static std::vector<Number> CreateLv5(int mindigit, int maxdigit, int rownum);
  static std::vector<Number> CreateLesson5_1(int mindigit, int maxdigit, int rownum, int maxval);
  static std::vector<Number> CreateLesson5_2(int mindigit, int maxdigit, int rownum, int maxval);
  static std::vector<Number> CreateLesson6_0(int mindigit, int maxdigit, int rownum, int maxval);
  static std::vector<Number> CreateLesson6_1(int mindigit, int maxdigit, int rownum, int maxval);
  static std::vector<Number> CreateLesson7(int mindigit, int maxdigit, int rownum, int maxval);
};

}  // namespace zorvella::LessonProblem
