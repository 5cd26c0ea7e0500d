#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coach/ProblemPath.h"
#include "platform/Component.h"

namespace zorvella {

class BoardCue;
class ProblemPanel;
class Soroban;
class TextLabel;

// Teaches at the board: for the problem it follows, it lights the bead group of the next move
// on the real board with an arrow the way it goes, lights the next when the learner has made
// it, points at the next row's number when a row is done and at the answer button when the
// whole problem is on the board, and shows calmly which beads to set back after a move off the
// path. It reads only the board's value, so the learner may move freely.
//
// It stands on a group of its own (the phrase, the pointers) above a practice window's panels;
// the window starts it for the problem on screen and stops it when that problem goes.
class BeadCoach : public Component {
 public:
  // Set by the builder.
  SceneObject* Soroban = nullptr;        // the board, carrying its BoardCue
  SceneObject* PhraseText = nullptr;     // the step's short phrase; none: the beads alone
  SceneObject* RowPointer = nullptr;     // points at the next row's number, in a column of rows
  SceneObject* AnswerPointer = nullptr;  // points at the answer button
  // The answer button; while it is hidden (the hint bubble is up) the coach asks for the
  // bubble to be closed first and points at nothing. None: always there.
  SceneObject* AnswerButton = nullptr;
  // How far the row pointer's tip stands left of the rows' right edge.
  float RowPointerInset = 110.0f;

  // Starts following the problem on `panel`. A problem the coach cannot plan (none yet, say)
  // leaves it stopped.
  void Follow(const ProblemPanel& panel);
  void Stop();
  bool following() const { return panel_ != nullptr; }
  // The whole problem is on the board: what is left is to answer.
  bool finished() const;
  const ProblemPanel* panel() const { return panel_; }
  const coach::ProblemPath& path() const { return path_; }

  void Start() override;
  void Update(float dt) override;

 private:
  void Show(const coach::CoachCue& cue);
  void PointAtRow(int row);
  void SetVisible(bool visible);
  // Tells the learner's progress whether moves are made on the light from now on.
  void Tell(bool lighting);
  // The words of a Move cue, built once a problem: a move made and taken back is lit again
  // many times, and saying it again builds nothing.
  const std::string& MovePhrase(const coach::CoachCue& cue, bool japanese);
  bool AnswerButtonShown() const;

  const ProblemPanel* panel_ = nullptr;
  const zorvella::Soroban* board_ = nullptr;
  BoardCue* cue_ = nullptr;
  TextLabel* phrase_ = nullptr;
  coach::ProblemPath path_;
  struct Said {
    int row;
    const coach::CoachStep* step;
    coach::MoveRole role;
    std::string text;
  };
  std::vector<Said> said_;
  int32_t lastValue_ = -1;
  bool answerShown_ = true;
};

}  // namespace zorvella
