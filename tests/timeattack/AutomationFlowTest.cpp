/*
 * Plays a whole time attack through text commands alone: from the title through the run to
 * entering a name and finding it in the ranking. The fixture's direct access is used only to learn
 * the expected answers and to check the stored ranking.
 */
#include <memory>
#include <string>

#include "TimeAttackFixture.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

// A run played only with the automation commands a person's script would use.
class AutomationFlowTest : public TimeAttackFixture {
 protected:
  void SetUp() override {
    Start(SystemLanguage::English, RuntimePlatform::Other, BuildApplicationScene);
    driver = std::make_unique<HeadlessAutomationHost>(*host);
    automation = std::make_unique<Automation>(*driver);
  }

  std::string Do(const std::string& line) {
    const std::string answer = automation->Execute(line);
    // Records a failure with the command and its answer but lets the script go on.
    EXPECT_EQ(answer.find("\"error\""), std::string::npos) << line << " -> " << answer;
    return answer;
  }

  // Declared before automation, so it is destroyed after the object built on it.
  std::unique_ptr<HeadlessAutomationHost> driver;
  std::unique_ptr<Automation> automation;
};

TEST_F(AutomationFlowTest, ARunANameAndTheRankingAreReachedByTapTypeAndBoardCommands) {
  Do("wait 0.5");
  Do("tap Time Attack");
  Do("wait 0.5");
  Do("tap Start");
  Do("tap 1Digit");
  Do("tap Start");
  // The countdown lasts three seconds and ends only once below zero, so the wait goes slightly
  // past it.
  Do("wait 3.2");
  for (int i = 0; i < 10; ++i) {
    Do("board " + std::to_string(problem(i).ExpectedAnswerValue));
    Do("tap Answer");
  }
  Do("wait 1");
  Do("tap Name");
  Do("type さくら");
  Do("tap Set");
  Do("tap Exit");
  Do("tap Ranking");
  EXPECT_NE(Do("screen").find("さくら"), std::string::npos);
  EXPECT_EQ(store().GetRankingList(0).at(0).name, "さくら");
}

}  // namespace
}  // namespace zorvella
