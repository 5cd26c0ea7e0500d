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
// Leaving the page puts the light out.
class TryItCoach : public Component {
 public:
  std::vector<int32_t> Rows;  // set by the page builder: the first state, then each step on

  static constexpr float kPatienceSeconds = 3.0f;

  bool lighting() const { return lighting_; }

  void Start() override;
  void Update(float dt) override;

 private:
  void Leave();

  const Soroban* soroban_ = nullptr;
  BoardCue* cue_ = nullptr;
  coach::ProblemPath path_;
  bool up_ = false;
  bool lighting_ = false;
  float still_ = 0.0f;
  int32_t last_ = -1;
};

}  // namespace zorvella
