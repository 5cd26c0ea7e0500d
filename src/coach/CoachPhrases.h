#pragma once

#include <string>

#include "coach/MovePlanner.h"

namespace zorvella::coach {

// The coach's short phrases, in the words a soroban class says aloud (「5を入れて、1をはらう」)
// and in plain English.
class CoachPhrases {
 public:
  // What a digit step does, for example "Put in 5, take away 1." for adding 4 to 3.
  static std::string Step(const CoachStep& step, bool japanese);
  // Said while the board is off the path and the lit beads bring it back.
  static const char* Undo(bool japanese);
  // Said when the whole problem is on the board.
  static const char* Answer(bool japanese);
  // The same while the hint bubble stands over the answer button's place and keeps it hidden.
  static const char* AnswerAfterHint(bool japanese);
};

}  // namespace zorvella::coach
