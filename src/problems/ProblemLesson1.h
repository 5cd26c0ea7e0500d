#pragma once

#include "problems/ProblemPanel.h"

namespace zorvella {

// Lesson 1, reading and setting numbers: the problem is a two-digit number (11 to 99) that the
// user sets on the board, and its one hint says which beads make each digit.
class ProblemLesson1 : public ProblemPanel {
 public:
  std::string Create() override;
  std::string GetHint() override;

  void Start() override;

 private:
  void _createHintMsg(int val);
  void _createHintMsgJ(int val);
  void _createHintMsgE(int val);
  void setLocality();
};

}  // namespace zorvella
