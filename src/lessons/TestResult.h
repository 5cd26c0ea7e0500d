#pragma once

#include <string>

#include "lessons/SeriesResult.h"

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
class TestResult final : public SeriesResult {
 public:
  // Set in the scene.
  // Shown beside RetryNewButton, which a pass leaves unusable, after a passed test of a lesson
  // that another follows; null in a scene without it.
  SceneObject* NextLessonButton = nullptr;
  // True in the test of a course's last lesson (addition and subtraction end with lesson 7,
  // multiplication and division with lesson 14): its pass has the final note.
  bool isLastLesson = false;
  bool hasNextLesson = false;  // whether a lesson follows this one

  // From the moment the test is first passed until its window closes.
  bool isFirstPathed = false;

  // The test whose pass asks the learner for a store review (the third lesson's).
  static constexpr int kReviewLessonIndex = 2;

 protected:
  // The next-lesson button waits for the marks.
  void PrepareReveal() override;
  // A first pass is stored.
  std::string Judge(ApplicationData& data, bool japanese) override;
  void ShowNextSteps() override;
};

}  // namespace zorvella
