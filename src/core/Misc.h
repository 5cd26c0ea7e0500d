#pragma once

#include <string>

namespace zorvella {

class SceneObject;

// Small helpers every window uses: showing or hiding an object at once through its FadeGroup,
// and splitting a time counted in hundredths of a second for display.
class Misc {
 public:
  // Alpha 1, interactable, blocking input. Throws std::invalid_argument for a null object or
  // one without a FadeGroup: the scene is wired wrongly.
  static void SetObjectEnable(SceneObject* obj);
  // Alpha 0, letting input through. The interactable flag is left as it is, so a window hidden
  // this way still counts as interactable where that flag is tested.
  static void SetObjectDisable(SceneObject* obj);

  // Minutes, seconds and hundredths of a time in hundredths; division truncates toward zero.
  static int GetMinitFrom10msTime(int time) { return time / 6000; }
  static int GetSecFrom10msTime(int time) { return (time % 6000) / 100; }
  static int Get10mSecFrom10msTime(int time) { return (time % 6000) % 100; }

  // "MM:SS:HH", each part at least two digits: 12345 is "02:03:45", 600000 is "100:00:00".
  // The text is short enough for the string's inline buffer, so a timer can show it every frame
  // without allocating.
  static std::string FormatTime(int time);
};

}  // namespace zorvella
