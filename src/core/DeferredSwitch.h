#pragma once

namespace zorvella {

class SceneObject;

// The deferred switch of a window: a show or hide request takes effect, whole, at the window's
// next frame step, and only the last request before that step counts. A window holds one as a
// member and steps it first thing in its Update.
//
//   frame   call                      window at the end of the frame's Update
//   n       RequestShow, RequestHide  unchanged
//   n + 1   -                         hidden (the last request), alpha 0, never a flicker
class DeferredSwitch {
 public:
  bool isChanging = false;
  bool isWindowEnabled = true;

  void RequestShow();
  void RequestHide();
  // Shows or hides `window` with Misc when a request is pending.
  void Step(SceneObject* window);
};

}  // namespace zorvella
