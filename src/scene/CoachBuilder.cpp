/*
 * Attaches guidance to objects that already stand in the scene: cues to the board's columns and a
 * coach to a practice window. BuildBoardCue reads the parts that BuildBoard stores in the Soroban,
 * so it has to follow it. BuildCoach leaves its group invisible and closed to touches, and returns
 * the component with the board, the pointers and any note already set.
 */
#include "scene/CoachBuilder.h"

#include "abacus/BeadCue.h"
#include "abacus/Soroban.h"
#include "guidance/BeadCoach.h"
#include "guidance/CoachPointer.h"
#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "scene/BoardBuilder.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

// Under the hint bubble, left of the answer: the rows stand right-aligned in the middle of the
// sheet and the bubble takes their left down to the rule.
// Between the hint bubble and the buttons under the card: two lines with their readings.
constexpr Rect kNote = Box(40.0f, 592.0f, 370.0f, 108.0f);
constexpr Color kNotePaper{1.0f, 0.97f, 0.84f, 0.96f};
constexpr float kPhraseFont = 22.0f;
constexpr float kNoteInset = 8.0f;

// The arrow has its own group, so it can fade apart from its neighbours and lets touches through
// to what it points at. Placing it is left to others.
SceneObject& AddPointer(SceneObject& parent, const char* name, Vector2 direction) {
  SceneObject& pointer = parent.AddChild(name);
  AddGroup(pointer).blocksInput = false;
  auto& arrow = pointer.AddComponent<CoachPointer>();
  arrow.Direction = direction;
  arrow.Length = 48.0f;
  return pointer;
}

}  // namespace

void BuildBoardCue(const BoardObjects& board) {
  BoardCue& cue = board.board->AddComponent<BoardCue>();
  // Rod 0 is the units column, the order in which BuildBoard filled SorobanParts.
  for (int index = 0; index < board.soroban->ColumnCount(); ++index) {
    RodCue& rod = board.soroban->SorobanParts[static_cast<size_t>(index)]->AddComponent<RodCue>();
    rod.Cue = &cue;
    rod.Rod = index;
  }
}

BeadCoach& BuildCoach(SceneObject& window, SceneObject& board, const Rect& answerButton,
                      bool rows) {
  SceneObject& root = window.AddChild("Coach");
  FadeGroup& group = AddGroup(root);
  group.alpha = 0.0f;
  group.blocksInput = false;
  group.interactable = false;
  auto& coach = root.AddComponent<BeadCoach>();
  coach.Soroban = &board;
  // Without `rows`, PhraseText and RowPointer keep their defaults, so the coach has to work
  // without them.
  if (rows) {
    SceneObject& note = AddCard(root, "Note", kNote, kNotePaper);
    TextLabel& phrase = AddLabel(note, "PhraseText", "",
                                 Box(kNote.center.x - kNote.size.x * 0.5f + kNoteInset,
                                     kNote.center.y - kNote.size.y * 0.5f + 4.0f,
                                     kNote.size.x - 2.0f * kNoteInset, kNote.size.y - 8.0f),
                                 kPhraseFont, HorizontalAlign::Left, kInk);
    phrase.announced = true;
    coach.PhraseText = &phrase.gameObject();
    coach.RowPointer = &AddPointer(root, "RowPointer", {1.0f, 0.0f});
  }
  SceneObject& answer = AddPointer(root, "AnswerPointer", {0.0f, -1.0f});
  // Six units above the button's top edge: a button centred at y 500 and 80 high ends at 540,
  // which puts the pointer at 546.
  answer.transform().SetLocalPosition(
      {answerButton.center.x, answerButton.center.y + answerButton.size.y * 0.5f + 6.0f, 0.0f});
  coach.AnswerPointer = &answer;
  return coach;
}

}  // namespace zorvella
