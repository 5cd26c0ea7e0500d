/*
 * Checks that a slider's change notification makes the hook log the new value, and that a value
 * set without notifying leaves no entry.
 */
#include <gtest/gtest.h>

#include "abacus/SorobanDigitsSlider.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Slider.h"

namespace zorvella {
namespace {

TEST(SorobanDigitsSliderTest, WritesEachNewValueToTheLog) {
  HeadlessHost host{[](Scene& scene) {
    SceneObject& object = scene.root().AddChild("DigitsSlider");
    auto& slider = object.AddComponent<Slider>();
    slider.minValue = 1.0f;
    slider.maxValue = 9.0f;
    auto& hook = object.AddComponent<SorobanDigitsSlider>();
    hook.slider = &slider;
    // The listener drops the float it is given, so the hook depends on its slider pointer being
    // set.
    slider.onValueChanged.AddListener([&hook](float) { hook.OnValueChanged(); });
  }};
  auto& slider = *host.Object("DigitsSlider").GetComponent<Slider>();
  slider.SetValue(4.5f);
  EXPECT_TRUE(host.memoryLog().Contains("digits slider value 4.5"));
  // 7 lies within the slider's range of 1 to 9, so only the missing notification keeps it out of
  // the log.
  slider.SetValueWithoutNotify(7.0f);
  EXPECT_FALSE(host.memoryLog().Contains("digits slider value 7"));
}

}  // namespace
}  // namespace zorvella
