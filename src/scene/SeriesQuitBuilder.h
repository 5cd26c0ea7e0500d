#pragma once

namespace zorvella {

class LabelButton;
class SceneObject;
class SeriesQuit;

// A × at the top right of `window` and the card that asks before a series under way is left;
// `exit` is the window's own Exit, `hintBubble` the hint bubble to close first (or null).
SeriesQuit& BuildSeriesQuit(SceneObject& window, LabelButton& exit, SceneObject* hintBubble);

}  // namespace zorvella
