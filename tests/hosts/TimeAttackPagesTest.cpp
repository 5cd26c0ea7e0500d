// The time attack's pages as a script sees them through the automation commands: each page
// hides the menu it lies over, shows each of its texts once, and leaves the board below it
// playable, as on every other screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hosts/AutomationAnswers.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

using boost::property_tree::ptree;

class TimeAttackPagesTest : public testing::Test {
 protected:
  TimeAttackPagesTest() { host.Step(); }

  ptree Run(const std::string& line) { return ParseAnswer(automation.Execute(line)); }
  void Do(const std::string& line) {
    const ptree answer = Run(line);
    ASSERT_TRUE(answer.get<bool>("ok", false)) << line << ": " << answer.get<std::string>("error");
  }

  HeadlessHost host{BuildApplicationScene};
  HeadlessAutomationHost adapter{host};
  Automation automation{adapter};
};

TEST_F(TimeAttackPagesTest, APageHidesTheMenuBeneathItAndLeavesTheBoardPlayable) {
  struct Page {
    const char* what;
    std::vector<std::string> open;  // from the time attack's menu
    std::vector<std::string> hidden;
    std::vector<std::string> close;  // back to the menu
  };
  // The countdown's end, then ten answers of whatever the board shows.
  std::vector<std::string> tenAnswers = {"wait 2.7"};
  for (int i = 0; i < 10; ++i) tenAnswers.push_back("tap Answer");
  tenAnswers.push_back("wait 1");
  const std::vector<Page> pages = {
      {"rules", {"tap Rules", "wait 0.3"}, {"Rules", "Ranking", "Start"}, {"tap Exit"}},
      {"ranking board", {"tap Ranking", "wait 0.3"}, {"Rules", "Start"}, {"tap Exit"}},
      {"digit selection", {"tap Start", "wait 0.3"}, {"Rules", "Ranking"}, {"tap Exit"}},
      {"countdown",
       {"tap Start", "wait 0.3", "tap 1Digit", "tap Start", "wait 0.5"},
       {"Rules", "Ranking", "Start", "Exit"},
       {}},
      {"result", tenAnswers, {"Rules", "Ranking", "Start"}, {}},
  };
  Do("wait 0.5");
  Do("tap Time Attack");
  Do("wait 0.5");
  for (const Page& page : pages) {
    SCOPED_TRACE(page.what);
    for (const std::string& line : page.open) Do(line);
    std::map<std::string, int> seen;
    for (const std::string& text : TextsOf(Run("screen"))) ++seen[text];
    for (const std::string& text : page.hidden) {
      EXPECT_EQ(seen.count(text), 0u) << text << " lies under the page";
    }
    for (const auto& [text, times] : seen) EXPECT_EQ(times, 1) << text;
    EXPECT_EQ(Run("board 42").get<std::string>("board"), "42");
    EXPECT_EQ(Run("board 0").get<std::string>("board"), "0");
    for (const std::string& line : page.close) Do(line);
    Do("wait 0.3");
  }
}

}  // namespace
}  // namespace zorvella
