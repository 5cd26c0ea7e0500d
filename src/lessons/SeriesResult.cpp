/*
 * Judges a finished series and stores what it earns at once, but holds the note and buttons back
 * until Update finds the last mark finished.
 */
#include "lessons/SeriesResult.h"

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"

namespace zorvella {

void SeriesResult::Start() {
  if (!TextsAreJapanese(scene())) SetLabelText(TitleText, "Results");
}

void SeriesResult::SetEnableWindow(const std::string& addendum) {
  PrepareReveal();
  reveal_.Begin(ResultImage);
  // The last series' note must not stand beside the new marks.
  SetLabelText(NoticeText, "");
  const bool japanese = TextsAreJapanese(scene());
  _noteString = Judge(RequireComponent<ApplicationData>(AppData, "AppData"), japanese);
  if (!addendum.empty()) _noteString += "\n" + addendum;
}

void SeriesResult::Update(float /*dt*/) {
  if (!reveal_.Step(ResultImage)) return;
  ShowNextSteps();
  Misc::SetObjectEnable(FinishButton);
  SetLabelText(NoticeText, _noteString);
}

}  // namespace zorvella
