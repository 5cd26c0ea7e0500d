#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace zorvella {

class LabelButton;

// The × of a practice, a test and a time-attack run. While a series is under way (the window's
// own Exit is hidden) it first asks, on a small card, whether to stop; stopping leaves exactly
// as Exit does, and since answers are judged, stored and counted only after the last one,
// nothing of the unfinished series is kept. With no series under way × is Exit.
//
//   state      visible                  leads to
//   idle       ×                        × under way: asking; × otherwise: Exit
//   asking     the card, Stop, Go on    Stop: Exit; Go on: idle
// A hint bubble open at × is closed first, so that it does not stand over the card.
class SeriesQuit : public Component {
 public:
  LabelButton* ExitButton = nullptr;   // the window's Exit: its listeners are what leaving does
  SceneObject* ConfirmCard = nullptr;  // with a FadeGroup
  // What × puts away before the card stands: the window's hint bubble, where it has one.
  Event<> closeFirst;

  void OnClickQuit();
  void OnClickStop();
  void OnClickGoOn();
  bool UnderWay() const;
};

}  // namespace zorvella
