#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace zorvella {

class LabelButton;

// The × of a practice, a test and a time-attack run. While a series is under way (the window's
// own Exit is hidden) it first asks, on a small card, whether to stop; stopping leaves exactly
// as Exit does. Answers given so far stay in the learner's record, but the unfinished series is
// not judged, so it counts for nothing: the card says so. With no series under way × is Exit.
// From the last answer until the window's Exit is back (the marks being drawn, a ranked time's
// name entry) the series is already judged and kept, and × is not offered.
//
//   state      visible                  leads to
//   idle       ×                        × under way: asking; × otherwise: Exit
//   asking     the card, Stop, Go on    Stop: Exit; Go on: idle
//   judged     no ×                     the window's Exit shown: idle
// A hint bubble open at × is closed first, so that it does not stand over the card.
class SeriesQuit : public Component {
 public:
  LabelButton* ExitButton = nullptr;   // the window's Exit: its listeners are what leaving does
  SceneObject* ConfirmCard = nullptr;  // with a FadeGroup
  SceneObject* QuitButton = nullptr;   // the ×, with a FadeGroup
  // Shown from the last answer on: the series is judged.
  SceneObject* ResultWindow = nullptr;
  // What × puts away before the card stands: the window's hint bubble, where it has one.
  Event<> closeFirst;

  void Update(float dt) override;

  void OnClickQuit();
  void OnClickStop();
  void OnClickGoOn();
  bool UnderWay() const;
  bool Offered() const;
};

}  // namespace zorvella
