#pragma once

namespace zorvella {

class SceneObject;

// The timed fade of a window: its FadeGroup's alpha ramps linearly to 1 or 0 over
// windowChangeTime seconds. A window holds one as a member and steps it in its Update.
//
//   call            at once                          each step while changing     end (t >= 1)
//   FadeIn()        nothing visible; touches pass    alpha = t                    alpha 1, blocks
//   FadeOut(w)      blocks-input off                 alpha = 1 - t                alpha 0
//
// While the scene's motion is reduced a fade takes at most kReducedMotionSeconds.
//
// A fade asked for during another starts again from t = 0, so the alpha jumps to the start of
// the new ramp. The interactable flag is never touched.
class TimedFade {
 public:
  bool isChanging = false;
  bool isWindowEnabled = true;
  float windowChangeTime = 0.3f;
  static constexpr float kReducedMotionSeconds = 0.1f;
  // Every fade start sets it to 0, so its first value is never used.
  float timeTmp = 0.5f;

  void FadeIn();
  void FadeOut(SceneObject* window);
  void Step(SceneObject* window, float dt);

  // Alpha 1 and blocking, or alpha 0 and letting touches through, at once: a window's state at
  // its first activation. A fade asked for before then (the title hands over to the review
  // dialog in its own first activation) still runs from there.
  void ShowAtOnce(SceneObject* window);
  void HideAtOnce(SceneObject* window);
};

}  // namespace zorvella
