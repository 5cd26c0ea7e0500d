/*
 * Tests the two ways a window is shown or hidden through its fade group. A timed fade moves the
 * alpha a little on each step over 0.3 seconds, whereas a deferred switch remembers the last
 * request and applies it whole on the next step. The tests pass the step lengths themselves, so no
 * real time is involved, and they watch the alpha, the blocking of input and the changing flag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/DeferredSwitch.h"
#include "core/TimedFade.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

class WindowSwitchTest : public ::testing::Test {
 protected:
  FakeAppServices app_;
  MemoryLog log_;
  // Built from the services above, so it has to come after them; the window and its group below
  // live in this scene in turn.
  Scene scene_{Services{&app_, nullptr, &log_, nullptr, nullptr}};
  SceneObject& window_ = scene_.root().AddChild("Window");
  FadeGroup& group_ = window_.AddComponent<FadeGroup>();
};

TEST_F(WindowSwitchTest, ATimedFadeRampsLinearlyAndEndsExactlyOnTheStepThatReachesItsLength) {
  struct Case {
    bool fadeIn;
    std::vector<float> steps;
    float alpha;
    bool blocksInput;
    bool changing;
  };
  // The alpha is the time passed divided by 0.3, or one minus that when fading out. A step of 0.1
  // gives about 0.333 on the way in and 0.667 on the way out. Input is blocked only once a fade-in
  // has ended.
  const std::vector<Case> cases = {
      {true, {0.1f}, 0.1f / 0.3f, false, true},  // touches pass while it fades in
      {true, {0.1f, 0.1f, 0.1f}, 1.0f, true, false},
      {true, {0.5f}, 1.0f, true, false},  // one long step ends the fade, never above 1
      {false, {0.1f}, 1.0f - 0.1f / 0.3f, false, true},
      {false, {0.3f}, 0.0f, false, false},
      {false, {0.25f, 0.25f}, 0.0f, false, false},  // never below 0
  };
  for (const Case& c : cases) {
    TimedFade fade;
    if (c.fadeIn) {
      // The group is shared by all cases, so each begins by putting the window fully into its
      // starting state.
      fade.HideAtOnce(&window_);
      fade.FadeIn();
    } else {
      fade.ShowAtOnce(&window_);
      fade.FadeOut(&window_);
    }
    for (float dt : c.steps) fade.Step(&window_, dt);
    EXPECT_NEAR(group_.alpha, c.alpha, 1e-5f) << c.fadeIn << " " << c.steps.size();
    EXPECT_EQ(group_.blocksInput, c.blocksInput) << c.fadeIn << " " << c.steps.size();
    EXPECT_EQ(fade.isChanging, c.changing) << c.fadeIn << " " << c.steps.size();
  }
}

TEST_F(WindowSwitchTest, AFadeOutHalfWayThroughAFadeInStopsTouchesAtOnceAndRampsDownInFull) {
  TimedFade fade;
  fade.HideAtOnce(&window_);
  fade.FadeIn();
  fade.Step(&window_, 0.15f);
  // The two steps add up to 0.299, just short of the length, so the fade-in is still running when
  // it is interrupted.
  fade.Step(&window_, 0.149f);
  group_.blocksInput = true;  // as a finished fade would have left it
  fade.FadeOut(&window_);
  EXPECT_FALSE(group_.blocksInput);
  fade.Step(&window_, 0.01f);
  // The fade-out starts from full alpha with its own time at zero: after 0.01 seconds the alpha is
  // about 0.967.
  EXPECT_NEAR(group_.alpha, 1.0f - 0.01f / 0.3f, 1e-5f);
  // This brings the fade-out to 0.29 seconds, so it is still going; the step of 0.02 after it
  // passes 0.3 and ends it at exactly 0.
  fade.Step(&window_, 0.28f);
  EXPECT_TRUE(fade.isChanging);
  fade.Step(&window_, 0.02f);
  EXPECT_EQ(group_.alpha, 0.0f);
  EXPECT_FALSE(fade.isChanging);
}

TEST_F(WindowSwitchTest, ATimedFadeLeavesTheInteractableFlagAlone) {
  TimedFade fade;
  group_.interactable = false;
  fade.FadeIn();
  // One second is longer than the whole fade, so a single step finishes it, and the flag is
  // checked after complete fades both ways.
  fade.Step(&window_, 1.0f);
  fade.FadeOut(&window_);
  fade.Step(&window_, 1.0f);
  EXPECT_FALSE(group_.interactable);
}

TEST_F(WindowSwitchTest, OnlyTheLastDeferredRequestCountsAndItTakesEffectWholeAtTheNextStep) {
  struct Case {
    bool shownBefore;
    std::vector<bool> requests;  // true: show
    float alphaBeforeStep;
    float alphaAfterStep;
  };
  const std::vector<Case> cases = {
      {false, {true}, 0.0f, 1.0f},
      {false, {true, false}, 0.0f, 0.0f},  // no flicker
      {true, {false, true}, 1.0f, 1.0f},
      {true, {false}, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // The group keeps the values of the case before, so the starting state is set by hand.
    group_.alpha = c.shownBefore ? 1.0f : 0.0f;
    group_.blocksInput = c.shownBefore;
    DeferredSwitch window;
    for (bool show : c.requests) show ? window.RequestShow() : window.RequestHide();
    // Requests alone change nothing on the window; the step below does.
    EXPECT_EQ(group_.alpha, c.alphaBeforeStep);
    window.Step(&window_);
    EXPECT_EQ(group_.alpha, c.alphaAfterStep);
    // Input is blocked exactly when the window ends up shown, so a hidden window does not swallow
    // touches.
    EXPECT_EQ(group_.blocksInput, c.alphaAfterStep == 1.0f);
    EXPECT_FALSE(window.isChanging);
  }
}

}  // namespace
}  // namespace zorvella
