#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coach/ProgressBook.h"
#include "platform/Component.h"
#include "platform/LocalDay.h"
#include "problems/Number.h"

namespace zorvella {

class Scene;

// Where every answered problem goes, from the practice, the test, the review and the time
// attack: the techniques it took update the learner's mastery and the day's totals, and the
// progress is written to the data store at once. Found by name ("LearnerProgress").
class LearnerProgress : public Component {
 public:
  SceneObject* AppData = nullptr;  // set in the scene: the data store
  // Today's day count; tests set a calendar of their own.
  int32_t (*today)() = LocalDayNow;

  static LearnerProgress* Find(const Scene& scene);

  // The answer clock.
  void Update(float dt) override;

  // A problem is on screen: its answer time starts, with no hint seen yet.
  void ProblemShown();
  void HintShown();
  // The answer to the problem on screen: `rows`, or for a number set on the board (no rows)
  // the number `expected`.
  void Answered(const std::vector<LessonProblem::Number>& rows, int32_t expected, bool right);
  // A time-attack run of `digits` (1 to 3) finished in `time` hundredths.
  void TimeAttackFinished(int digits, int32_t time);
  // A test series of lesson `lesson` (1 to 7) finished, passed when every answer was right.
  void TestFinished(int lesson, bool passed);

  // The progress as the data store last held it, read on first use.
  const coach::ProgressBook& Book();
  // The data store's folder.
  const std::string& DataFolder() const;
  // The lessons (1 to 7) open now whose explanation has been read: what a review may ask. A
  // lesson just opened is not among them, so a review never asks what has not been taught.
  std::vector<int> TaughtLessons() const;

 private:
  void Save();

  std::optional<coach::ProgressBook> book_;
  float answerSeconds_ = 0.0f;
  bool hintShown_ = false;
};

}  // namespace zorvella
