#pragma once

#include <string>
#include <vector>

#include "lessons/MarkReveal.h"
#include "platform/Component.h"

namespace zorvella {

// The result window of a test: one mark per problem, revealed one after the other, then a note
// and the buttons. The first series without a wrong answer passes the test, which opens the
// next lesson; a passed test stays passed and later series store nothing.
//
//   passed before   all right   stores                                      ReStart
//   yes             yes         nothing                                     off
//   any             no          nothing                                     on
//   no              yes         test passed; the review request after the   off
//                               third lesson's test; isFirstPathed set
class TestResult : public Component {
 public:
  // Set in the scene.
  SceneObject* NoticeText = nullptr;
  SceneObject* RetryNewButton = nullptr;
  SceneObject* FinishButton = nullptr;
  // Shown instead of RetryNewButton, which a pass leaves unusable, after a passed test of
  // every lesson but the last; null in a scene without it.
  SceneObject* NextLessonButton = nullptr;
  std::vector<SceneObject*> ResultImage;  // one mark per slot, each with a ResultMaruBatsu
  bool isLastLesson = false;              // true in the last lesson's test
  SceneObject* AppData = nullptr;
  SceneObject* TitleText = nullptr;

  // From the moment the test is first passed until its window closes.
  bool isFirstPathed = false;

  // The test whose pass asks the learner for a store review (the third lesson's).
  static constexpr int kReviewLessonIndex = 2;

  void Start() override;
  void Update(float dt) override;

  void SetLessonIndex(int index) { _lessonID = index; }
  // Empties the results and clears every mark; the slots keep their active flags.
  void ClearResult() { reveal_.Clear(ResultImage); }
  void SetResult(bool result) { reveal_.Add(result); }
  // Judges the series, stores a first pass, and starts the reveal.
  void SetEnableWindow();

  const MarkReveal& reveal() const { return reveal_; }
  const std::string& noteString() const { return _noteString; }

 private:
  int _lessonID = 0;
  std::string _noteString;
  MarkReveal reveal_;
};

}  // namespace zorvella
