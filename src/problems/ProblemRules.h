#pragma once

#include "problems/GenerationRule.h"

namespace zorvella::LessonProblem {

// The sizes and rule of every generator of CreateProblem, one factory per generator and named
// after it, so tests and measurements can judge or draw problems by exactly the generator's rule.
class ProblemRules {
 public:
  // Lesson 2: three one-digit rows entered with beads moved directly, no complement at all.
  static GenerationRule Lesson2();
  // Lessons 3 and 4: three rows of one or two digits with exactly one five-bead complement and
  // no carry or borrow.
  static GenerationRule Lesson3();
  static GenerationRule Lesson4();
  // Lesson 5: exactly one plain carry and one plain borrow.
  static GenerationRule Lesson5();
  // Lesson 6: exactly one carry and one borrow whose complement needs the five-bead, nothing
  // that disturbs the next column beyond one one-bead.
  static GenerationRule Lesson6();
  // Lesson 7: five two-digit rows with a carry onto a 4 or borrow from a 5, and a carry through
  // a 9 or borrow through a 0.
  static GenerationRule Lesson7();
  // Time attack: five rows of exactly `digit` digits, no rule beyond the running total.
  static GenerationRule TimeAtack(int digit);

  // At least three five-bead complements, no carry or borrow.
  static GenerationRule Lv2__(int mindigit, int maxdigit, int rownum);
  // At least three plain carries or borrows.
  static GenerationRule Lv3(int mindigit, int maxdigit, int rownum);
  // At least three carries or borrows combined with a five-bead complement, none rippling.
  static GenerationRule Lv4(int mindigit, int maxdigit, int rownum);
  // At least two carries or borrows rippling through a 9 or a 0.
  static GenerationRule Lv5(int mindigit, int maxdigit, int rownum);
  // Rows added only, totals below maxval, at least one plain carry.
  static GenerationRule Lesson5_1(int mindigit, int maxdigit, int rownum, int maxval);
  // Totals below maxval, at least one plain borrow, no five-bead carry.
  static GenerationRule Lesson5_2(int mindigit, int maxdigit, int rownum, int maxval);
  // Rows added only, totals below maxval, at least one carry that needs the five-bead.
  static GenerationRule Lesson6_0(int mindigit, int maxdigit, int rownum, int maxval);
  // Totals below maxval, at least one five-bead carry and one five-bead borrow.
  static GenerationRule Lesson6_1(int mindigit, int maxdigit, int rownum, int maxval);
  // Totals below maxval and nothing else.
  static GenerationRule Lesson7(int mindigit, int maxdigit, int rownum, int maxval);
};

}  // namespace zorvella::LessonProblem
