/*
 * Covers copying objects from templates, routines that run across frames, and events. The template
 * tests register a builder under a name, load it and instantiate copies below a stack that places
 * them at the next step. The routine tests count how far a coroutine has come after each step,
 * relative to the updates and to the life of its owner. Both fixtures fill their members while the
 * host is being built, so the order of those members matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineProbe.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Event.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/TextLabel.h"
#include "platform/VerticalStack.h"

namespace zorvella {
namespace {

using testing::Only;
using testing::Probe;
using Journal = std::vector<std::string>;

// A ranking board: a stack of rows copied from the template "RankingContent".
class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest()
      : host_([this](Scene& scene) {
          SceneObject& rows = scene.root().AddChild("Rows");
          stack_ = &rows.AddComponent<VerticalStack>();
          stack_->spacing = 10;
          scene.resources().Add("RankingContent", [this](SceneObject& row) {
            row.AddComponent<Probe>(journal_).size = {600, 50};
            row.AddChild("Name").AddComponent<TextLabel>();
          });
        }) {}

  // Load and Instantiate are given no scene, so the scope makes this host's scene the active one
  // for both. Copies all carry the template's name, which is why the label is set through the
  // returned copy and not through a path.
  SceneObject& AddRow(const std::string& name) {
    Scene::ActiveScope scope(host_.scene());
    const Template* row = Resources::Load("RankingContent");
    EXPECT_NE(row, nullptr);
    SceneObject& copy = Instantiate(*row, host_.Object("Rows"));
    copy.Find("Name")->GetComponent<TextLabel>()->SetText(name);
    return copy;
  }

  Journal journal_;
  // Must stay above host_: the host's build lambda assigns it, and a member declared later would
  // be reset to null by its own initialiser.
  VerticalStack* stack_ = nullptr;
  HeadlessHost host_;
};

TEST_F(TemplateTest, ACopyIsBuiltUnderItsParentAwokenAtOnceAndStartedBeforeItsFirstUpdate) {
  SceneObject& row = AddRow("Ann");
  EXPECT_EQ(row.Path(), "Rows/RankingContent");
  // Awake has run inside Instantiate, before any step; Start and Update wait for the frame.
  EXPECT_EQ(journal_, Journal{"RankingContent:Awake"});
  host_.Step();
  EXPECT_EQ(journal_,
            (Journal{"RankingContent:Awake", "RankingContent:Start", "RankingContent:Update"}));
  EXPECT_EQ(host_.Text("Rows/RankingContent/Name"), "Ann");
}

TEST_F(TemplateTest, RowsAreStackedInTheOrderTheyWereAddedSkippingInactiveOnes) {
  AddRow("1");
  AddRow("2").SetActive(false);
  AddRow("3");
  host_.Step();
  const SceneObject& rows = host_.Object("Rows");
  // Rows are 50 high with a gap of 10, so the first centre is at -25 and the next visible one at
  // -(50 + 10 + 25) = -85. The height is 50 + 10 + 50 = 110; counting the inactive row would give
  // -145 and 170.
  EXPECT_FLOAT_EQ(rows.child(0)->transform().localPosition().y, -25);
  EXPECT_FLOAT_EQ(rows.child(2)->transform().localPosition().y, -85);
  EXPECT_FLOAT_EQ(stack_->contentHeight(), 110);
}

TEST_F(TemplateTest, ABoardEmptiedAndRefilledInOneFrameShowsOnlyTheNewRows) {
  AddRow("old");
  host_.Step();
  SceneObject& rows = host_.Object("Rows");
  // Walking by index works because Destroy only marks the rows: childCount stays the same and no
  // row moves up during the loop.
  for (int i = 0; i < rows.childCount(); ++i) host_.scene().Destroy(*rows.child(i));
  AddRow("new");
  EXPECT_EQ(rows.childCount(), 2);  // the old row goes at the end of the frame
  host_.Step();
  ASSERT_EQ(rows.childCount(), 1);
  EXPECT_EQ(rows.child(0)->Find("Name")->GetComponent<TextLabel>()->text(), "new");
}

TEST_F(TemplateTest, AMissingTemplateIsNullAndLogged) {
  Scene::ActiveScope scope(host_.scene());
  EXPECT_EQ(Resources::Load("RankingRow"), nullptr);
  ASSERT_EQ(host_.log().size(), 1u);
  EXPECT_NE(host_.log()[0].message.find("RankingRow"), std::string::npos);
}

// The coroutine keeps a reference to counter, so the variable must outlive every step that can
// resume it. The final 100 marks the end: with two frames the counter reads 1 at the start, 2
// after one step and 102 after the next.
Routine CountFrames(int& counter, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++counter;
    co_await NextFrame{};
  }
  counter += 100;
}

Routine ThrowAfterAFrame() {
  co_await NextFrame{};
  throw std::runtime_error("store gone");
}

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest()
      : host_([this](Scene& scene) {
          owner_ = &scene.root().AddChild("RateManager").AddComponent<Probe>(journal_);
        }) {}

  Journal journal_;
  Probe* owner_ = nullptr;
  HeadlessHost host_;
};

TEST_F(RoutineTest, RunsToItsFirstAwaitAtOnceThenOneStretchPerFrame) {
  int counter = 0;
  host_.scene().StartRoutine(CountFrames(counter, 2));
  EXPECT_EQ(counter, 1);
  host_.Step();
  EXPECT_EQ(counter, 2);
  host_.Step();
  EXPECT_EQ(counter, 102);
  host_.Step();
  EXPECT_EQ(counter, 102);
}

TEST_F(RoutineTest, ResumesAfterTheUpdatesOfItsFrame) {
  int counter = 0;
  // Starts at -1 so that an Update that never ran cannot be taken for one that saw the counter.
  int seenInUpdate = -1;
  owner_->onUpdate = [&](Probe&, float) { seenInUpdate = counter; };
  host_.scene().StartRoutine(*owner_, CountFrames(counter, 5));
  host_.Step();
  EXPECT_EQ(seenInUpdate, 1);
  EXPECT_EQ(counter, 2);
}

TEST_F(RoutineTest, ARoutineStartedDuringAFrameIsFirstResumedByTheNext) {
  int counter = 0;
  owner_->onUpdate = [&](Probe& probe, float) {
    // The counter is 1 as soon as the routine has started, so the test for 0 keeps the next frame
    // from starting another one.
    if (counter == 0) host_.scene().StartRoutine(probe, CountFrames(counter, 5));
  };
  host_.Step();
  EXPECT_EQ(counter, 1) << "only the stretch up to its first co_await ran in that frame";
  host_.Step();
  EXPECT_EQ(counter, 2);
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwnersObject) {
  int counter = 0;
  host_.scene().StartRoutine(*owner_, CountFrames(counter, 5));
  host_.scene().Destroy(host_.Object("RateManager"));
  host_.Step();
  // Read after the step that removes the owner, so the test leaves open whether the routine still
  // runs in that frame. With five rounds to go, it would keep counting in the next three steps if
  // it were alive.
  const int atRemoval = counter;
  host_.Step(3);
  EXPECT_EQ(counter, atRemoval);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedWithItsOwnerAndEnds) {
  host_.scene().StartRoutine(*owner_, ThrowAfterAFrame());
  // The first step resumes the routine into its throw. The other two show that it is not resumed
  // again, since the log keeps a single entry.
  host_.Step(3);
  ASSERT_EQ(host_.log().size(), 1u);
  EXPECT_NE(host_.log()[0].message.find("'RateManager'"), std::string::npos);
  EXPECT_NE(host_.log()[0].message.find("store gone"), std::string::npos);
}

TEST(EventTest, ListenersRunInOrderAndChangesDuringAnInvokeWaitForTheNextOne) {
  Event<int> event;
  std::vector<std::string> calls;
  event.AddListener([&](int id) {
    calls.push_back("first " + std::to_string(id));
    // Adds a listener while Invoke is going through the list. If the same call picked it up,
    // "added 1" would appear as a third entry.
    event.AddListener([&](int later) { calls.push_back("added " + std::to_string(later)); });
  });
  event.AddListener([&](int id) { calls.push_back("second " + std::to_string(id)); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
  event.RemoveAllListeners();
  event.Invoke(2);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(event.empty());
}

}  // namespace
}  // namespace zorvella
