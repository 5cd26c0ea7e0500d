#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coach/EntryWatch.h"
#include "coach/ProductPlan.h"
#include "coach/ProgressBook.h"
#include "core/AnswerLogRecord.h"
#include "platform/Component.h"
#include "platform/LocalDay.h"
#include "problems/Number.h"

namespace zorvella {

class Scene;
class Soroban;

// Where every answered problem goes, from the practice, the test, the review and the time
// attack: the techniques it took update the learner's mastery and the day's totals, and the
// progress is written to the data store at once. While a problem of rows is on screen it
// watches the board ("Soroban") every frame, so that each row's moves, and whether the coach
// lit them, are evidence of their own. Found by name ("LearnerProgress").
class LearnerProgress : public Component {
 public:
  SceneObject* AppData = nullptr;  // set in the scene: the data store
  // Today's day count; tests set a calendar of their own.
  int32_t (*today)() = LocalDayNow;

  static LearnerProgress* Find(const Scene& scene);

  // The answer clock.
  void Update(float dt) override;

  // A problem is on screen: its answer time starts, with no hint seen yet. Known only by its
  // answer, or with `rows` (as entered on the board) watched move by move.
  void ProblemShown();
  void ProblemShown(const std::vector<int32_t>& rows);
  void HintShown();
  // Whether the bead coach lights the next move on the board from now on.
  void CoachLighting(bool lighting) { coachLit_ = lighting; }
  // The answer to the problem on screen: `rows`, or for a number set on the board (no rows)
  // the number `expected`.
  void Answered(const std::vector<LessonProblem::Number>& rows, int32_t expected, bool right);
  // The answer to the multiplication or division on screen, worked by `plan`.
  void Answered(const coach::ProductPlan& plan, bool right);
  // A time-attack run of `digits` (1 to 3) finished in `time` hundredths.
  void TimeAttackFinished(int digits, int32_t time);
  // A test series of lesson `lesson` (1 to 14) finished, passed when every answer was right.
  void TestFinished(int lesson, bool passed);

  // The progress as the data store holds it now.
  const coach::ProgressBook& Book();
  // The opt-in log of answered rows; empty while it is off.
  const AnswerLog& AnswerLogRows() const;
  // The data store's folder.
  const std::string& DataFolder() const;
  // The lessons (1 to 14) open now whose explanation has been read: what a review may ask. A
  // lesson just opened is not among them, so a review never asks what has not been taught.
  std::vector<int> TaughtLessons() const;

  // How the problem on screen is being entered, as far as the board has shown it.
  const coach::EntryWatch& watch() const { return watch_; }

 private:
  void Save();
  const zorvella::Soroban* Board();

  std::optional<coach::ProgressBook> book_;
  float answerSeconds_ = 0.0f;
  bool hintShown_ = false;
  bool coachLit_ = false;
  coach::EntryWatch watch_;
  const zorvella::Soroban* board_ = nullptr;
};

}  // namespace zorvella
