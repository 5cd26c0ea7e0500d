#pragma once

#include <cstdint>
#include <vector>

#include "coach/ProblemPath.h"
#include "platform/Component.h"

namespace zorvella {

class BoardCue;
class Soroban;

// A page's "try it" shows the beads to a learner who cannot find them, as the practice's coach
// does: once the board has stood still for a while on a page that is up, or at once after a
// move off the way, it lights the next move on the board and follows the learner to the value.
// It always leads from what the board shows toward the task's next value, in the colour of a
// move to make: a learner who arrives with beads left from the page before is shown the way to
// the task's first value, and one who wanders is shown the way on from where the beads stand.
// It stays with the learner until the task's last value is on the board. Leaving the page puts
// the light out.
class TryItCoach : public Component {
 public:
  std::vector<int32_t> Rows;  // set by the page builder: the first state, then each step on

  static constexpr float kPatienceSeconds = 3.0f;

  bool lighting() const { return lighting_; }

  void Start() override;
  void Update(float dt) override;

 private:
  void Leave();
  // The board shows `value`: moves the task on past each value it reaches, and finds the way to
  // the next. Returns whether `value` was off the way already shown.
  bool Read(int32_t value);
  void LayFrom(int32_t value);

  const Soroban* soroban_ = nullptr;
  BoardCue* cue_ = nullptr;
  std::vector<int32_t> states_;  // the values the task asks for, in turn
  size_t next_ = 0;              // of states_: the one the learner is heading for
  coach::ProblemPath path_;
  bool up_ = false;
  bool lighting_ = false;
  float still_ = 0.0f;
  int32_t last_ = -1;
};

}  // namespace zorvella
