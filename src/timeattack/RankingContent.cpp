/*
 * Fills one row's three labels, writing the rank as plain digits and the time through
 * Misc::FormatTime.
 */
#include "timeattack/RankingContent.h"

#include "core/Misc.h"
#include "core/SceneTexts.h"
#include "platform/TextLabel.h"

namespace zorvella {

void RankingContent::SetInfo(int rank, int time, std::string_view name) {
  SetLabelText(RankText, std::to_string(rank));
  SetLabelText(TimeText, Misc::FormatTime(time));
  SetLabelText(NameText, name);
}

}  // namespace zorvella
