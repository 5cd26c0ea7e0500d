#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "coach/ProductPlan.h"
#include "platform/ChoiceLook.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "problems/ExamSitting.h"

namespace zorvella {

class NumberEntry;

// A mock grade exam sat on screen, with no hints and no coach: the problem before the learner
// as the paper prints it, the clock counting down the section's or the paper's time, and the
// answer on the number pad, the keyboard or the board. Then the marks, the points of each
// section and pass or fail by the body's rule, and each problem missed, which "Show me" does
// on the board. Every sitting is kept; one left halfway (by ×, Stop) is kept as left, which is
// neither a pass nor a fail. It is kept as left from its start, so that one the application's
// end cuts off stays so.
//
//   phase     shows                                       left by
//   sitting   title, clock, sections, problem, pad        its time, its last answer, Done, ×
//   result    verdict, sections' points, total, missed    Back
//
// The clock's label is written only when its whole second changes.
class ExamSittingWindow : public Component {
 public:
  enum class Phase { Closed, Sitting, Result };
  static constexpr int kMostSections = 3;

  // Set in the scene.
  SceneObject* ThisWindow = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* Soroban = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* CountText = nullptr;
  SceneObject* ClockText = nullptr;
  std::array<SceneObject*, kMostSections> SectionButtons{};  // where the order is free
  SceneObject* SittingPanel = nullptr;
  SceneObject* NumberText = nullptr;  // the problem's number on the paper, "(3)"
  SceneObject* RowsText = nullptr;
  SceneObject* PassOverButton = nullptr;
  SceneObject* DoneButton = nullptr;
  SceneObject* Entry = nullptr;        // a NumberEntry
  SceneObject* BoardButton = nullptr;  // hidden for the mental paper
  SceneObject* ResultPanel = nullptr;
  SceneObject* VerdictText = nullptr;
  SceneObject* SectionsText = nullptr;
  SceneObject* TotalText = nullptr;
  SceneObject* RuleText = nullptr;
  SceneObject* MissedTitle = nullptr;
  SceneObject* MissedText = nullptr;
  SceneObject* PrevButton = nullptr;
  SceneObject* NextButton = nullptr;
  SceneObject* ShowMeButton = nullptr;
  SceneObject* Replay = nullptr;      // carries CoachReplay
  SceneObject* ExitButton = nullptr;  // hidden while the paper is sat
  ChoiceLook SectionLook;  // the section on screen's button and the others'
  Color PassedInk;
  Color FailedInk;

  void StartSitting(const exams::ExamFormat& format, uint64_t seed);

  void OnClickAnswer();
  void OnClickBoard();
  void OnClickPassOver();
  void OnClickDone();
  void OnClickSection(int section);
  // Steps through the problems missed.
  void OnClickMissed(int step);
  void OnClickShowMe();
  void OnClickExit();

  Phase phase() const { return phase_; }
  // The paper being sat or just marked; none before the first.
  const exams::ExamSitting* sitting() const { return sitting_ ? &*sitting_ : nullptr; }

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  NumberEntry& AnswerEntry() const;
  void ShowProblem();
  void ShowClock();
  // Shows what the sitting has come to: the marks, another problem, the clock.
  void Follow();
  void ShowOnly(SceneObject* panel);
  // Keeps the sitting as a new one when just `begun`, else in place of the one kept then.
  void Keep(bool abandoned, bool begun = false);
  void Finish();
  void ShowMissed();
  // Readies the replay of the missed problem shown; whether the board can show it.
  bool ReadyReplay();

  Phase phase_ = Phase::Closed;
  bool japanese_ = true;
  std::optional<exams::ExamSitting> sitting_;
  exams::ProblemPlace shownPlace_;
  int shownSeconds_ = -1;
  std::vector<exams::ProblemPlace> missed_;
  int missedAt_ = 0;
  std::vector<int32_t> replayRows_;
  coach::ProductPlan problemPlan_;  // the problem before the learner, when a product
  coach::ProductPlan replayPlan_;
  bool replayIsProduct_ = false;
};

}  // namespace zorvella
