/*
 * Decides the text language for the lesson panels by looking up the scene's controller on each
 * call, so a changed setting counts from the next call.
 */
#include "problems/ProblemPanel.h"

#include "core/LocalityController.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextLabel.h"
#include "problems/PanelText.h"

namespace zorvella {

bool ProblemPanel::IsJapaneseNow() {
  if (const LocalityController* locality = LocalityController::Find(scene())) {
    return locality->IsJapanese;
  }
  if (!localityMissingLogged_) {
    // Set even when there is no log, so the warning is tried once per panel.
    localityMissingLogged_ = true;
    if (Log* log = services().log) {
      log->Warning(gameObject().Path() + ": no LocalityController in the scene; texts are English");
    }
  }
  return false;
}

void ProblemPanel::WriteEnglishInstruction(std::string_view english) {
  if (IsJapaneseNow()) return;
  if (TextLabel* label = PanelText::LabelOf(TitleText)) label->SetText(english);
}

}  // namespace zorvella
