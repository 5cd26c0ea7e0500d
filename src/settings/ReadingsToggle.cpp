/*
 * Stores the furigana flag for the shared switch logic and applies it to the scene's readings as a
 * whole, not text by text.
 */
#include "settings/ReadingsToggle.h"

#include "core/ApplicationData.h"
#include "platform/Scene.h"

namespace zorvella {

bool ReadingsToggle::Stored(ApplicationData& data) const { return data.GetFurigana(); }

void ReadingsToggle::Store(ApplicationData& data, bool shown) const { data.SetFurigana(shown); }

void ReadingsToggle::Apply(bool shown) { scene().SetReadingsShown(shown); }

}  // namespace zorvella
