#pragma once

#include "abacus/BeadCue.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/automate/SorobanHand.h"

namespace zorvella {

class HeadlessHost;

// Works the abacus of an application running on the headless host the way a user does (see
// SorobanHand): fingers down on beads, moved and lifted, one frame stepped after each event.
class BoardDriver : private HeadlessAutomationHost, public SorobanHand {
 public:
  // The host adapter is the first base, so it exists before the hand that uses it.
  explicit BoardDriver(HeadlessHost& host)
      : HeadlessAutomationHost(host), SorobanHand(static_cast<HeadlessAutomationHost&>(*this)) {}

  // Makes the move of a lit bead group the way a finger does: the five-bead, or the one-bead
  // that pushes the group along, dragged its whole travel.
  void Make(const LitGroup& group) {
    if (group.five) {
      const float travel = FiveBeadTravel(group.rod);
      DragFiveBead(group.rod, group.toBar ? -travel : travel);
      return;
    }
    const int bead = group.toBar ? group.first + group.count - 1 : group.first;
    const float travel = OneBeadTravel(group.rod, bead);
    DragOneBead(group.rod, bead, group.toBar ? travel : -travel);
  }
};

}  // namespace zorvella
