#pragma once

namespace zorvella {

class LabelButton;
class SceneObject;
class TimeAtack;
class TimeAttackWindow;
struct SceneContext;

// What the application scene binds to the time attack: the title's Time Attack button opens
// `window`; the menu's Exit (`exitButton`) closes it, and the scene brings the title back.
struct TimeAttackObjects {
  TimeAttackWindow* window = nullptr;
  SceneObject* windowObject = nullptr;
  LabelButton* exitButton = nullptr;
  TimeAtack* run = nullptr;
};

// Builds the time attack under `parent`: "TimeAttackWindow" with its menu, the rules, the
// ranking board (rows from the template "RankingContent", registered here), the digit
// selection and the run with its stopwatch, ten problems, result and countdown. The menu, the
// digit selection and the run use the space above the board; the rules and the ranking board
// cover the whole screen.
TimeAttackObjects BuildTimeAttack(SceneObject& parent, const SceneContext& context);

}  // namespace zorvella
