/*
 * Keeps the switch's choice in ApplicationData, through the two hooks that SettingSwitch declares.
 */
#include "settings/AnswerLogToggle.h"

#include "core/ApplicationData.h"

namespace zorvella {

bool AnswerLogToggle::Stored(ApplicationData& data) const { return data.GetAnswerLogOn(); }

void AnswerLogToggle::Store(ApplicationData& data, bool on) const { data.SetAnswerLogOn(on); }

}  // namespace zorvella
