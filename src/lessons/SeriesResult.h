#pragma once

#include <string>
#include <vector>

#include "lessons/MarkReveal.h"
#include "platform/Component.h"

namespace zorvella {

class ApplicationData;

// The result window of a series of problems: one mark per problem of the series just finished,
// revealed one after the other, then the note and the buttons for the next step. What a drill
// stores for a judged series, what its note says and which buttons follow the marks are its
// own (PracticeResult, TestResult).
class SeriesResult : public Component {
 public:
  // Set in the scene.
  SceneObject* NoticeText = nullptr;
  SceneObject* RetryNewButton = nullptr;
  SceneObject* FinishButton = nullptr;
  std::vector<SceneObject*> ResultImage;  // one mark per slot, each with a ResultMaruBatsu
  SceneObject* AppData = nullptr;
  SceneObject* TitleText = nullptr;

  void Start() override;
  void Update(float dt) override;

  void SetLessonIndex(int index) { _lessonID = index; }
  // Whether the coming series retries the wrong problems of the last one.
  void SetRetry(bool retry) { isRetry = retry; }
  // Empties the results and clears every mark; the slots keep their active flags.
  virtual void ClearResult() { reveal_.Clear(ResultImage); }
  void SetResult(bool result) { reveal_.Add(result); }
  // Judges the series, stores what it earns, and starts the reveal. `addendum`, when given, is
  // shown under the note.
  void SetEnableWindow(const std::string& addendum = {});

  const MarkReveal& reveal() const { return reveal_; }
  const std::string& noteString() const { return _noteString; }

 protected:
  // Before the reveal starts: which slots and buttons wait for it.
  virtual void PrepareReveal() {}
  // Stores what the series just finished earns and returns its note.
  virtual std::string Judge(ApplicationData& data, bool japanese) = 0;
  // Once every mark stands: the buttons of the next step besides Finish.
  virtual void ShowNextSteps() = 0;

  int _lessonID = 0;
  bool isRetry = false;

 private:
  std::string _noteString;
  MarkReveal reveal_;
};

}  // namespace zorvella
