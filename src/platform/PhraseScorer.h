#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/JapanesePhraseModel.h"

namespace zorvella {

// Finds where phrases begin in a run of characters as BudouX does: each boundary between two
// characters is scored from the characters up to three before and three after it, and a phrase
// begins after every boundary that scores above zero. `starts` receives the index of each
// phrase's first character but the first phrase's (so values in [1, size)), in order; it keeps
// its storage, so a caller that reuses it allocates nothing once it has grown.
void FindPhraseStarts(std::span<const char32_t> characters, std::vector<uint32_t>& starts,
                      const PhraseModel& model = kJapanesePhraseModel);

}  // namespace zorvella
