#pragma once

#include <string>

#include "coach/MovePlanner.h"

namespace zorvella::coach {

// The coach's short phrases, in the words a soroban class says aloud (「5を入れて、1をはらう」)
// and in plain English.
class CoachPhrases {
 public:
  // What the lit move of a digit step does, for example "Put in 5, take away 1." for adding 4
  // to 3. A move inside a 10's friend that needs more work of its own (the friend taken with
  // the 5's friend, a carry onto a 4, a 9 passed on the way) is said as that part of the step:
  // "Take away 3: put in 2, take away 5." for the first moves of 6 + 7.
  static std::string Step(const CoachStep& step, MoveRole role, bool japanese);
  // Said while the board is off the path and the lit beads bring it back.
  static const char* Undo(bool japanese);
  // Said when the whole problem is on the board.
  static const char* Answer(bool japanese);
  // The same while the hint bubble stands over the answer button's place and keeps it hidden.
  static const char* AnswerAfterHint(bool japanese);
};

}  // namespace zorvella::coach
