#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace zorvella {

class CoachReplay;
class ProblemPanel;

// What a result window tells beyond its marks: the count of right answers beside the note, with
// word that a mark can be tapped, and for each slot, when tapped, its problem, the learner's
// answer and the right answer; for a wrong one, "Show me" replays the problem's moves on the
// board, the term it works on marked in the problem's line, with buttons to pause it and to
// step it on. It stands on the result window's object; the windows hand it the problems when
// they hand the results.
class ResultDetails : public Component {
 public:
  // Set by the builder.
  std::vector<SceneObject*> Slots;    // the result slots, each with a Button
  SceneObject* NoticeText = nullptr;  // the note; the count shows once it does
  SceneObject* CountText = nullptr;
  SceneObject* Panel = nullptr;  // the details card, with its FadeGroup
  SceneObject* PanelText = nullptr;
  SceneObject* ShowMeButton = nullptr;
  SceneObject* PauseButton = nullptr;  // while a replay plays, in Show me's place
  SceneObject* StepButton = nullptr;
  SceneObject* ReplayText = nullptr;  // where the replay says its steps
  SceneObject* Replay = nullptr;      // carries the CoachReplay

  // The problems of the series just judged, in the order asked.
  void SetProblems(std::vector<const ProblemPanel*> problems);
  // Forgets them: the panel closes and a replay stops.
  void Clear();
  void OnClickSlot(int slot);
  void OnClickShowMe();
  void OnClickPause();
  void OnClickStep();
  void Close();

  int shownSlot() const { return shown_; }

  void Start() override;
  void Update(float dt) override;

 private:
  bool NoteShown() const;
  // Each slot's spoken name, its number and mark, once the marks are drawn; none without a
  // problem.
  void NameSlots(bool japanese);
  CoachReplay* ReplayOf() const;
  // The shown problem's text, with row `marked` marked (none when below 0), and the buttons
  // that go with the replay's state.
  void ShowProblem(int marked);
  void ShowReplayButtons();

  std::vector<const ProblemPanel*> problems_;
  int shown_ = -1;
  int marked_ = -1;  // the row marked in the shown problem's line
  bool replaying_ = false;
  bool paused_ = false;
  bool countShown_ = false;
};

// The two hand-overs a practice or test window makes to its result window's details, when it
// has them.
void HandResultDetails(SceneObject* resultWindow, std::vector<const ProblemPanel*> problems);
void ClearResultDetails(SceneObject* resultWindow);

}  // namespace zorvella
