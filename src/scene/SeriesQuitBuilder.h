#pragma once

namespace zorvella {

class LabelButton;
class SceneObject;
class SeriesQuit;

// What the card says is lost by stopping, in each language.
struct QuitLoss {
  const char* japanese;
  const char* english;
};
// A series of a lesson: it is not judged, so it does not count.
inline constexpr QuitLoss kRoundNotCounted{"この　\u200bかいは　\u200bかぞえません。",
                                           "This round will not count."};
// A time-attack run: no time is kept.
inline constexpr QuitLoss kTimeNotKept{"タイムは　\u200bのこりません。",
                                       "The time will not be kept."};

// A × at the top right of `window` and the card that asks before a series under way is left;
// `exit` is the window's own Exit, `result` the window's result window, `hintBubble` the hint
// bubble to close first (or null).
SeriesQuit& BuildSeriesQuit(SceneObject& window, LabelButton& exit, SceneObject& result,
                            SceneObject* hintBubble, const QuitLoss& loss);

}  // namespace zorvella
