#pragma once

#include <string>
#include <vector>

#include "lessons/SeriesResult.h"
#include "platform/Event.h"

namespace zorvella {

// The result window of a practice: one mark per problem of the series just finished, revealed
// one after the other, then a note and the buttons for the next step. A new series without a
// wrong answer counts towards the five that open the lesson's test; nothing else is stored.
//
//   series   finished before   all right   stores                 note
//   retry    any               yes         nothing                all correct
//   any      any               no          nothing                try the wrong ones again
//   new      yes               yes         nothing                all correct
//   new      no                yes         one more perfect run   exam open, or runs left
class PracticeResult final : public SeriesResult {
 public:
  // Set in the scene.
  SceneObject* RetryWrongButton = nullptr;
  // Told whether every answer was right once a series is judged, so the scene can make the
  // button the learner most likely wants stand out.
  Event<bool> onJudged;
  std::vector<SceneObject*> ResultTitleImage;  // one caption per slot
  // False for a drill outside the lessons (the review): it counts no perfect run.
  bool StoresProgress = true;
  // Shown with the buttons after a perfect series once the lesson's test is open and not yet
  // passed; null where there is none.
  SceneObject* TakeTestButton = nullptr;

  // Whether the series just judged leads on to the test.
  bool offersTest() const { return offersTest_; }

  // Empties the results; every slot active again, its mark cleared.
  void ClearResult() override;

 protected:
  // Only the slots of the series' problems show, with their captions.
  void PrepareReveal() override;
  // A perfect new series counts towards the test.
  std::string Judge(ApplicationData& data, bool japanese) override;
  void ShowNextSteps() override;

 private:
  bool offersTest_ = false;
};

}  // namespace zorvella
