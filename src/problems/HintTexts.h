#pragma once

#include <string>
#include <vector>

#include "problems/Number.h"

namespace zorvella::LessonProblem {

// The step hints of the lessons, in English or Japanese, built from fixed pieces and the
// numbers of the problem. Each Append function adds the hints of one problem in row order.
class HintTexts {
 public:
  // Which complement a lesson drills: the five-bead's (lessons 3, 4) or the next column's (5, 6).
  enum class Friend { Five, Ten };

  // Lesson 1: which beads set the two-digit number val, tens then ones.
  static std::string NumberHint(int val, bool japanese);
  // Lesson 2: for each row after the first, which beads to move for it.
  static void AppendBeadHints(const std::vector<Number>& rows, bool japanese,
                              std::vector<std::string>& hints);
  // Lessons 3 to 6: for each digit of a row after the first that uses the lesson's complement,
  // which friend to take away or add back.
  static void AppendFriendHints(const std::vector<Number>& rows, Friend kind, bool japanese,
                                std::vector<std::string>& hints);
  // Lesson 7: for each row after the first whose carry or borrow disturbs the next column
  // (through a 9 or a 0, onto a 4 or from a 5), what happens in the ones, tens and hundreds.
  static void AppendNextColumnHints(const std::vector<Number>& rows, bool japanese,
                                    std::vector<std::string>& hints);
};

}  // namespace zorvella::LessonProblem
