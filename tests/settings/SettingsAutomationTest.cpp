/*
 * Moves a colour slider through the text commands of the automation interface and checks that
 * saving stores the new colour. The waits let the windows change before the next command aims at
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ApplicationData.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Slider.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

TEST(SettingsAutomationTest, ASliderMovedByADragCommandRecoloursTheBoardAndIsSaved) {
  HeadlessHost host(BuildApplicationScene);
  HeadlessAutomationHost driver(host);
  Automation automation(driver);
  // A failed command is recognised by the word error in quotes in its answer, and the line is
  // reported with it.
  const auto run = [&automation](const std::string& line) {
    const std::string answer = automation.Execute(line);
    EXPECT_EQ(answer.find("\"error\""), std::string::npos) << line << " -> " << answer;
  };
  run("wait 0.5");
  run("tap Settings");
  run("wait 0.5");
  // From the red handle to the left end, in the commands' top-left coordinates.
  const Slider& red = *host.Object("SettingWindow/RSlider").GetComponent<Slider>();
  const Rect box = red.WorldRect();
  const float left = box.center.x - box.size.x * 0.5f;
  // Commands count y from the top of a 1280 high screen while the rectangle counts from the
  // bottom, so a centre at 900 becomes 380.
  const float y = 1280.0f - box.center.y;
  run("drag " + std::to_string(left + box.size.x * red.normalizedValue()) + " " +
      std::to_string(y) + " " + std::to_string(left - 10.0f) + " " + std::to_string(y) + " 0.3");
  run("tap Save & Exit");
  const Color saved = host.Object("AppData").GetComponent<ApplicationData>()->GetSorobanColor();
  // The drag ends 10 past the left end, so red must be exactly 0, while green was not touched.
  EXPECT_EQ(saved.r, 0.0f);
  EXPECT_EQ(saved.g, ApplicationData::kDefaultSorobanColor.g);
}

}  // namespace
}  // namespace zorvella
