/*
 * Runs a window's fade as a small state machine: FadeIn and FadeOut set the direction and restart
 * the clock, and Step turns the elapsed time into alpha until the ramp ends.
 */
#include "core/TimedFade.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/FadeGroup.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace zorvella {
namespace {

FadeGroup& GroupOf(SceneObject* window) {
  if (window == nullptr) throw std::invalid_argument("TimedFade: no window given");
  FadeGroup* group = window->GetComponent<FadeGroup>();
  if (group == nullptr)
    throw std::invalid_argument("TimedFade: " + window->Path() + " has no FadeGroup");
  return *group;
}

}  // namespace

void TimedFade::FadeIn() {
  isChanging = true;
  isWindowEnabled = true;
  timeTmp = 0.0f;
}

void TimedFade::FadeOut(SceneObject* window) {
  isChanging = true;
  isWindowEnabled = false;
  timeTmp = 0.0f;
  // Touches pass from the first moment of a fade out, whereas a fade in turns blocking on only at
  // its end.
  GroupOf(window).blocksInput = false;
}

void TimedFade::Step(SceneObject* window, float dt) {
  if (!isChanging) return;
  FadeGroup& group = GroupOf(window);
  window->scene().KeepStepping();
  timeTmp += dt;
  // With the default 0.3 s, 0.15 s elapsed gives t = 0.5; under reduced motion the divisor is 0.1
  // s, so the same time already ends the fade.
  const float seconds = window->scene().reducedMotion()
                            ? std::min(windowChangeTime, kReducedMotionSeconds)
                            : windowChangeTime;
  const float t = timeTmp / seconds;
  if (isWindowEnabled) {
    group.alpha = t;
    if (t >= 1.0f) {
      // A step can overshoot the end, as t = 1.2 would, so alpha is pinned to exactly 1.
      group.alpha = 1.0f;
      group.blocksInput = true;
      isChanging = false;
    }
  } else {
    group.alpha = 1.0f - t;
    if (t >= 1.0f) {
      group.alpha = 0.0f;
      isChanging = false;
    }
  }
}

void TimedFade::ShowAtOnce(SceneObject* window) {
  FadeGroup& group = GroupOf(window);
  group.alpha = 1.0f;
  group.blocksInput = true;
}

void TimedFade::HideAtOnce(SceneObject* window) {
  FadeGroup& group = GroupOf(window);
  group.alpha = 0.0f;
  group.blocksInput = false;
}

}  // namespace zorvella
