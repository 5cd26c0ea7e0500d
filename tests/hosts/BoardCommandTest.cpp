// `board N` on the real application: the abacus set by a finger dragging its beads, wherever
// the board is and however large it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/AutomationAnswers.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Scene.h"
#include "platform/Widget.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

using boost::property_tree::ptree;

// Runs the driver on the real application and its title-to-lesson scene, where the board is one
// object among many. The members are in the order they depend on each other: host, adapter,
// automation.
class BoardCommandTest : public testing::Test {
 protected:
  BoardCommandTest() { host.Step(); }
  // Holds for every test here, including those whose commands fail: a refused command is an answer
  // and may not leave a warning in the log.
  void TearDown() override { EXPECT_EQ(host.memoryLog().CountAtLeast(LogLevel::Warning), 0); }

  ptree Run(const std::string& line) { return ParseAnswer(automation.Execute(line)); }

  HeadlessHost host{BuildApplicationScene};
  HeadlessAutomationHost adapter{host};
  Automation automation{adapter};
};

TEST_F(BoardCommandTest, SetsTheBoardWhereverItIsAndHoweverLarge) {
  struct Placement {
    float scale;
    Vector2 shift;
  };
  // The sizes and offsets a learner can give the board.
  const std::vector<Placement> placements = {
      {1.0f, {0, 0}}, {0.5f, {100, 0}}, {0.5f, {-100, -100}}, {0.75f, {0, 100}}, {1.0f, {-100, 0}}};
  SceneObject& board = *host.scene().Find("Soroban");
  // Each shift is measured from this starting place, so the placements do not add up.
  const Vector3 home = board.transform().localPosition();
  for (const Placement& placement : placements) {
    SCOPED_TRACE(testing::Message() << "scale " << placement.scale << " shift " << placement.shift.x
                                    << "," << placement.shift.y);
    board.transform().SetLocalScale({placement.scale, placement.scale, 1});
    board.transform().SetLocalPosition(
        {home.x + placement.shift.x, home.y + placement.shift.y, home.z});
    // Runs a frame with the board in its new place before the first drag.
    host.Step();
    // The board is not cleared between values, so each starts from the beads of the one before. 0
    // after 90817 has to put beads back, and 99999 has to move every column.
    for (const char* value : {"25", "90817", "0", "99999", "40506"}) {
      SCOPED_TRACE(value);
      const ptree answer = Run(std::string("board ") + value);
      EXPECT_TRUE(answer.get<bool>("ok", false)) << answer.get<std::string>("error", "");
      EXPECT_EQ(answer.get<std::string>("board"), value);
    }
  }
  EXPECT_EQ(Run("screen").get<std::string>("board"), "40506");
}

TEST_F(BoardCommandTest, AValueTheBoardCannotShowMovesNoBead) {
  // A value other than 0, so that a board that was cleared by mistake would be noticed.
  Run("board 321");
  // 100000 is one more than the largest value shown, 99999, and 2147483648 is one more than a
  // signed 32-bit integer holds.
  for (const char* line : {"board 100000", "board -1", "board 2147483648"}) {
    SCOPED_TRACE(line);
    const ptree answer = Run(line);
    EXPECT_FALSE(answer.get<std::string>("error").empty());
  }
  EXPECT_EQ(Run("screen").get<std::string>("board"), "321");
}

TEST_F(BoardCommandTest, ACoveredBoardIsReportedWithTheValueItShows) {
  // A full-screen panel over the board takes the finger, as a menu would.
  SceneObject& cover = host.scene().root().AddChild("Cover");
  cover.transform().SetLocalPosition({360, 640, 0});
  auto& panel = cover.AddComponent<Widget>();
  // Centred at (360, 640), this reaches every edge of the 720 x 1280 screen, so no bead is left
  // within reach.
  panel.size = {720, 1280};
  panel.touchTarget = true;
  const ptree answer = Run("board 7");
  // The digit 7 belongs to column 0, the first that fails to move. The answer carries the error
  // and also the board's value, still 0.
  EXPECT_NE(answer.get<std::string>("error").find("column 0"), std::string::npos);
  EXPECT_EQ(answer.get<std::string>("board"), "0");
}

}  // namespace
}  // namespace zorvella
