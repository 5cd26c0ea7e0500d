#pragma once

#include <string>
#include <vector>

#include "lessons/MarkReveal.h"
#include "platform/Component.h"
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
class PracticeResult : public Component {
 public:
  // Set in the scene.
  SceneObject* NoticeText = nullptr;
  SceneObject* RetryWrongButton = nullptr;
  SceneObject* RetryNewButton = nullptr;
  // Told whether every answer was right once a series is judged, so the scene can make the
  // button the learner most likely wants stand out.
  Event<bool> onJudged;
  SceneObject* FinishButton = nullptr;
  std::vector<SceneObject*> ResultTitleImage;  // one caption per slot
  std::vector<SceneObject*> ResultImage;       // one mark per slot, each with a ResultMaruBatsu
  SceneObject* AppData = nullptr;
  SceneObject* TitleText = nullptr;
  // False for a drill outside the lessons (the review): it counts no perfect run.
  bool StoresProgress = true;

  void Start() override;
  void Update(float dt) override;

  void SetLessonIndex(int index) { _lessonID = index; }
  void SetRetry(bool retry) { isRetry = retry; }
  // Empties the results; every slot active again, its mark cleared.
  void ClearResult();
  void SetResult(bool result) { reveal_.Add(result); }
  // Judges the series, stores a perfect new one, and starts the reveal. `addendum`, when given,
  // is shown under the note.
  void SetEnableWindow(const std::string& addendum = {});

  const MarkReveal& reveal() const { return reveal_; }
  const std::string& noteString() const { return _noteString; }

 private:
  int _lessonID = 0;
  bool isRetry = false;
  std::string _noteString;
  MarkReveal reveal_;
};

}  // namespace zorvella
