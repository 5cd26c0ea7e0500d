#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "hosts/AutomationAnswers.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "scene/ApplicationScene.h"

namespace zorvella {

// The whole application worked through its automation, as a script or a person does: by the
// texts on the screen.
class ScriptedAppTest : public testing::Test {
 protected:
  boost::property_tree::ptree Run(const std::string& line) {
    return ParseAnswer(automation.Execute(line));
  }
  void Do(const std::string& line) {
    const boost::property_tree::ptree answer = Run(line);
    ASSERT_TRUE(answer.get<bool>("ok", false)) << line << ": " << answer.get<std::string>("error");
  }
  // Whether an element shows exactly `text`, or (SeenWithin) a text holding `part`.
  bool Seen(const std::string& text) {
    const std::vector<std::string> texts = TextsOf(Run("screen"));
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  bool SeenWithin(const std::string& part) {
    const std::vector<std::string> texts = TextsOf(Run("screen"));
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
      return text.find(part) != std::string::npos;
    });
  }
  ApplicationData& store() { return *host.Object("AppData").GetComponent<ApplicationData>(); }

  HeadlessHost host{BuildApplicationScene};
  HeadlessAutomationHost adapter{host};
  Automation automation{adapter};
};

}  // namespace zorvella
