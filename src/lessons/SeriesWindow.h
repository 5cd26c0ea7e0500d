#pragma once

#include <string>
#include <vector>

#include "core/DeferredSwitch.h"
#include "lessons/LessonTable.h"
#include "lessons/ProblemSeries.h"
#include "platform/Component.h"

namespace zorvella {

class Admob;
class SeriesResult;

// A window of a series of problems solved on the board and marked as a whole: an opening
// panel with Start, the problems one by one with Answer, then the result window's marks with
// ReStart and Exit. Shown and hidden by the deferred switch. What a drill adds (its opening
// panel, its banner, its own buttons, what Exit does) it fills in through the hooks below.
//
// The fields stand on the window itself, not on a member, because the scene and the tests set
// and find them by these names on every drill alike.
class SeriesWindow : public Component {
 public:
  // Set in the scene.
  SceneObject* ThisWindow = nullptr;
  std::vector<SceneObject*> Problems;   // the panels; their number is the series' size
  SceneObject* ResultWindow = nullptr;  // carries a SeriesResult
  SceneObject* StartButton = nullptr;
  SceneObject* AnswerButton = nullptr;
  SceneObject* RetryNewButton = nullptr;
  SceneObject* FinishButton = nullptr;
  SceneObject* Soroban = nullptr;
  SceneObject* Admob = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* TitleTextE = nullptr;

  void Start() override;
  void Update(float dt) override;

  void EnableWindow();
  void DisableWindow();
  // Back to the opening panel.
  void Reset();
  // A new series: a new problem on every panel.
  void OnClickStartButton();
  void OnClickAnswerButton();
  void OnClickFinishButton();

  const LessonEntry& lesson() const { return lesson_; }
  const ProblemSeries& series() const { return series_; }

 protected:
  SeriesWindow(const LessonEntry& lesson, ProblemSeries::ProblemLookup lookup)
      : lesson_(lesson), series_(lookup) {}

  // The card shown before a series starts.
  virtual SceneObject* TitlePanel() const = 0;
  // The banner shown under the results.
  virtual int BannerUnit() const = 0;
  // Whether Start clears the board before the series.
  virtual bool ClearsBoardAtStart() const { return true; }
  // In English, the captions of the drill's own buttons.
  virtual void CaptionOwnButtonsInEnglish() {}
  // With the opening panel back: the drill's own buttons and aids put away.
  virtual void OnReset() {}
  // After an answer, before the board is cleared.
  virtual void OnAnswered() {}
  // At the series' start and end, the drill's own buttons.
  virtual void OnSeriesStep(ProblemSeries::Step /*step*/) {}
  // On Exit, before the window closes.
  virtual void OnFinish() {}
  // What the result note says beyond the outcome of the series just finished.
  virtual std::string ResultAddendum() const { return {}; }

  // A series on the panels: new problems, or a retry of those answered wrong.
  void StartSeries(bool retry);
  SeriesResult& Result() const;
  zorvella::Admob& Adverts() const;

  const LessonEntry& lesson_;
  ProblemSeries series_;

 private:
  void ClearBoard() const;
  // The board reads answers at unit point `rod` while the window is on screen.
  void SetUnitPoint(int rod) const;

  DeferredSwitch switch_;
};

}  // namespace zorvella
