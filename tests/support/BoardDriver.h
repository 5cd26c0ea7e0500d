#pragma once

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
};

}  // namespace zorvella
