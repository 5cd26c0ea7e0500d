/*
 * Pins down when a scene calls Awake, Start, Update and OnDestroy on its components, and what
 * happens when the tree changes in the middle of a frame. The fixture's probes write entries such
 * as "B:Update" into a shared journal; tests step the headless host and compare what was written.
 * Hooks set through onUpdate act from inside the walk over the tree, while code between steps acts
 * from outside it. Several tests take one step and clear the journal first, so that Awake and
 * Start are out of the way. Removal waits for the end of a frame, so its effects are checked after
 * a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineProbe.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/FadeGroup.h"
#include "platform/Routine.h"

namespace zorvella {
namespace {

using testing::Only;
using testing::Probe;
using Journal = std::vector<std::string>;

// A (B (C), D) under the root, each with a probe; E is built inactive under D.
class SceneLifecycleTest : public ::testing::Test {
 protected:
  SceneLifecycleTest()
      : host_([this](Scene& scene) {
          SceneObject& a = scene.root().AddChild("A");
          SceneObject& b = a.AddChild("B");
          SceneObject& c = b.AddChild("C");
          SceneObject& d = a.AddChild("D");
          SceneObject& e = d.AddChild("E");
          e.SetActive(false);
          for (SceneObject* object : {&a, &b, &c, &d, &e}) {
            probes_.push_back(&object->AddComponent<Probe>(journal_));
          }
        }) {}

  // The path starts below the root. An unknown path throws from Object, and the object found must
  // carry a Probe because the pointer is dereferenced unchecked.
  Probe& probe(const char* path) { return *host_.Object(path).GetComponent<Probe>(); }

  // Has to be declared before host_: building the host runs the lambda that adds the probes, and
  // their Awake already writes here. In the reverse order of destruction the host also goes first,
  // while the journal still exists.
  Journal journal_;
  std::vector<Probe*> probes_;
  HeadlessHost host_;
};

// No step has run yet, so these entries come from building the host. E is listed although it is
// inactive: Awake does not depend on the active state, whereas Start and Update do.
TEST_F(SceneLifecycleTest, AwakeRunsOnEveryObjectInSceneOrderBeforeAnyFrame) {
  EXPECT_EQ(journal_, (Journal{"A:Awake", "B:Awake", "C:Awake", "D:Awake", "E:Awake"}));
}

TEST_F(SceneLifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndUpdatesGoDepthFirst) {
  // Drops the Awake entries. All the starts come before the first update, and E is in neither
  // group as long as it is off.
  journal_.clear();
  host_.Step(2);
  EXPECT_EQ(journal_, (Journal{"A:Start", "B:Start", "C:Start", "D:Start",      //
                               "A:Update", "B:Update", "C:Update", "D:Update",  //
                               "A:Update", "B:Update", "C:Update", "D:Update"}));
}

// A routine runs to its first co_await as soon as it is started, so WaitFrames(2) is already
// waiting before any step. The first step takes it to its second co_await and the second step lets
// it finish.
Routine WaitFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

// A host that rests while nothing changes on the screen asks whether something runs unseen.
TEST_F(SceneLifecycleTest, TheSceneWantsTheNextStepWhileAnUpdateKeepsItSteppingOrARoutineWaits) {
  // Uses up the starts. The probes have an Update that runs in every frame, yet that alone does
  // not make the scene want another step.
  host_.Step();
  EXPECT_FALSE(host_.scene().wantsNextStep());
  probe("A/B").onUpdate = [](Probe& self, float) { self.scene().KeepStepping(); };
  host_.Step();
  EXPECT_TRUE(host_.scene().wantsNextStep());
  probe("A/B").onUpdate = nullptr;
  host_.Step();
  EXPECT_FALSE(host_.scene().wantsNextStep()) << "asked for one frame step at a time";
  host_.scene().StartRoutine(WaitFrames(2));
  for (const bool waiting : {true, false}) {  // resumed at the first step, done at the second
    host_.Step();
    EXPECT_EQ(host_.scene().wantsNextStep(), waiting);
  }
}

TEST_F(SceneLifecycleTest, AnObjectActivatedLaterStartsBeforeItsFirstUpdate) {
  host_.Step();
  journal_.clear();
  host_.Object("A/D/E").SetActive(true);
  host_.Step();
  EXPECT_EQ(Only(journal_, ":Start"), Journal{"E:Start"});
  const auto start = std::find(journal_.begin(), journal_.end(), "E:Start");
  const auto update = std::find(journal_.begin(), journal_.end(), "E:Update");
  // A missing "E:Update" would leave the iterator at end(), and the comparison below would then
  // pass although no update had run.
  ASSERT_NE(update, journal_.end());
  EXPECT_LT(start, update);

  // Switching off and on again does not start it a second time.
  host_.Object("A/D/E").SetActive(false);
  host_.Step();
  host_.Object("A/D/E").SetActive(true);
  host_.Step();
  EXPECT_EQ(Only(journal_, "E:Start").size(), 1u);
}

// The walk reaches E after A, so E could have been updated in the same frame; the scene holds it
// back until its Start has run. The hook stays set and switches E on again in the second frame,
// which must not cause another Start.
TEST_F(SceneLifecycleTest, ActivatedDuringAnUpdateStartsAndUpdatesFromTheNextFrame) {
  host_.Step();
  probe("A").onUpdate = [this](Probe&, float) { host_.Object("A/D/E").SetActive(true); };
  journal_.clear();
  host_.Step();
  EXPECT_TRUE(Only(journal_, "E:Update").empty());
  journal_.clear();
  host_.Step();
  EXPECT_EQ(Only(journal_, "E:Start"), Journal{"E:Start"});
  EXPECT_EQ(Only(journal_, "E:Update"), Journal{"E:Update"});
}

TEST_F(SceneLifecycleTest, AnObjectSwitchedOffByAnEarlierUpdateIsNotUpdated) {
  host_.Step();
  // C has to be missing along with B, because an object under an inactive parent counts as
  // inactive. D hangs directly under A and goes on.
  probe("A").onUpdate = [this](Probe&, float) { host_.Object("A/B").SetActive(false); };
  journal_.clear();
  host_.Step();
  EXPECT_EQ(Only(journal_, ":Update"), (Journal{"A:Update", "D:Update"}));
}

TEST_F(SceneLifecycleTest, WhatAnUpdateSwitchesOffOrMovesUnderAnInactiveParentIsNotUpdated) {
  // An empty "updated" turns the exact comparison off, and only the entries in "notUpdated" are
  // then checked. The last case uses this to say nothing about B and D.
  struct Case {
    const char* acting;
    std::function<void(HeadlessHost&)> act;
    Journal updated;     // exactly these, when given
    Journal notUpdated;  // none of these
  };
  // Whatever ran before the switch stays in the journal and the rest of the switched-off branch is
  // skipped. When B switches off A, A and B have already been called, so C and D drop out. When C
  // switches off B, D still runs because it is outside that branch.
  const std::vector<Case> cases = {
      {"A", [](HeadlessHost& h) { h.Object("A").SetActive(false); }, {"A:Update"}, {}},
      {"A/B",
       [](HeadlessHost& h) { h.Object("A").SetActive(false); },
       {"A:Update", "B:Update"},
       {}},
      {"A/B/C",
       [](HeadlessHost& h) { h.Object("A/B").SetActive(false); },
       {"A:Update", "B:Update", "C:Update", "D:Update"},
       {}},
      {"A/B",
       [](HeadlessHost& h) { h.Object("A/B").SetParent(h.Object("A/D/E")); },
       {},
       {"C:Update", "E:Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.acting) + " acts");
    // Every case gets its own host, since the acts leave the tree switched off or rearranged.
    HeadlessHost host([](Scene& scene) {
      SceneObject& a = scene.root().AddChild("A");
      SceneObject& b = a.AddChild("B");
      b.AddChild("C");
      SceneObject& d = a.AddChild("D");
      d.AddChild("E").SetActive(false);
    });
    Journal journal;
    for (const char* path : {"A", "A/B", "A/B/C", "A/D", "A/D/E"}) {
      host.Object(path).AddComponent<Probe>(journal);
    }
    host.Step();
    host.Object(c.acting).GetComponent<Probe>()->onUpdate = [&](Probe&, float) { c.act(host); };
    journal.clear();
    host.Step();
    const Journal updates = Only(journal, ":Update");
    if (!c.updated.empty()) {
      EXPECT_EQ(updates, c.updated);
    }
    for (const std::string& absent : c.notUpdated) {
      EXPECT_EQ(std::count(updates.begin(), updates.end(), absent), 0) << absent;
    }
  }
}

// Objects whose components all keep the empty Update are passed by once they have been seen;
// whatever later needs its Update there is still updated.
TEST_F(SceneLifecycleTest, WhatComesToLifeUnderStillObjectsIsUpdated) {
  struct Case {
    const char* what;
    std::function<void(HeadlessHost&, Journal&)> act;
  };
  const std::vector<Case> cases = {
      {"a component attached deep down",
       [](HeadlessHost& h, Journal& j) { h.Object("Still/Deep").AddComponent<Probe>(j); }},
      {"an object switched on",
       [](HeadlessHost& h, Journal&) { h.Object("Still/Deep/Off").SetActive(true); }},
      {"an object moved in",
       [](HeadlessHost& h, Journal&) { h.Object("Moving").SetParent(h.Object("Still/Deep")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal journal;
    HeadlessHost host([&](Scene& scene) {
      SceneObject& still = scene.root().AddChild("Still");
      // A plain Component keeps the empty Update, which makes "Still" and "Deep" objects the walk
      // may pass by.
      still.AddComponent<Component>();
      SceneObject& deep = still.AddChild("Deep");
      deep.AddComponent<Component>();
      SceneObject& off = deep.AddChild("Off");
      off.AddComponent<Probe>(journal);
      off.SetActive(false);
      scene.root().AddChild("Moving").AddComponent<Probe>(journal);
    });
    // Several frames give the scene the chance to see that nothing here needs updating before the
    // case changes that.
    host.Step(3);
    c.act(host, journal);
    journal.clear();
    host.Step(2);
    const Journal updates = Only(journal, ":Update");
    // Compares pointers and not text, which works because c refers to an element of cases. The
    // names depend on the order of the table, so a new or moved case needs a change here too.
    const std::string name = c.what == cases[0].what   ? "Deep"
                             : c.what == cases[1].what ? "Off"
                                                       : "Moving";
    // The change was made between frames, so the object must be updated in both of the two steps,
    // with no frame lost.
    EXPECT_EQ(std::count(updates.begin(), updates.end(), name + ":Update"), 2) << name;
  }
}

// A component that sleeps from its Update is not called again until it is woken, whether the
// wake comes from outside the frame or from an Update earlier in the same walk.
TEST(SceneSleepTest, ASleepingUpdateIsCalledAgainOnlyOnceWoken) {
  struct Sleeper : Component {
    int updates = 0;
    bool idle = true;
    void Update(float) override {
      ++updates;
      if (idle) Sleep();
    }
    // idle is cleared before waking; otherwise the next Update would put the component straight
    // back to sleep.
    void Go() {
      idle = false;
      Wake();
    }
  };
  // Wakes the sleeper once for each time the flag is set. It must come before "Still" under the
  // root so that the walk reaches it first.
  struct Waker : Component {
    Sleeper* sleeper = nullptr;
    bool wake = false;
    void Update(float) override {
      if (wake) sleeper->Go();
      wake = false;
    }
  };
  Sleeper* sleeper = nullptr;
  Waker* waker = nullptr;
  HeadlessHost host([&](Scene& scene) {
    waker = &scene.root().AddChild("Waker").AddComponent<Waker>();
    sleeper = &scene.root().AddChild("Still").AddChild("Mark").AddComponent<Sleeper>();
    waker->sleeper = sleeper;
  });
  // The first Update counts 1 and goes to sleep, so the other two frames add nothing. After Go two
  // frames bring the count to 3, and with idle set again one more call makes it 4 before the
  // component sleeps.
  host.Step(3);
  EXPECT_EQ(sleeper->updates, 1);
  sleeper->Go();
  host.Step(2);
  EXPECT_EQ(sleeper->updates, 3);
  sleeper->idle = true;
  host.Step(3);
  EXPECT_EQ(sleeper->updates, 4);
  // Woken by an Update that the walk reaches first: updated in that same frame.
  waker->wake = true;
  host.Step();
  EXPECT_EQ(sleeper->updates, 5);
}

// B is a window: its own probe goes on updating while it is faded out, C below it sees one
// frame at alpha 0 and then rests, and C updates again in the frame whose walk finds the
// alpha raised, by B's own Update or from outside the frame.
TEST_F(SceneLifecycleTest, BelowAFadedOutGroupNothingUpdatesAfterTheFrameItWentOut) {
  FadeGroup& group = host_.Object("A/B").AddComponent<FadeGroup>();
  host_.Step();
  const auto framesOf = [&](int frames) {
    journal_.clear();
    host_.Step(frames);
    return Only(journal_, ":Update");
  };
  group.alpha = 0.0f;
  EXPECT_EQ(framesOf(1), (Journal{"A:Update", "B:Update", "C:Update", "D:Update"}));
  // Taken in the frame where C was still visited, so the count must fall by exactly one once C
  // rests.
  const int objectsAwake = host_.scene().lastWalk().objects;
  EXPECT_EQ(framesOf(2),
            (Journal{"A:Update", "B:Update", "D:Update", "A:Update", "B:Update", "D:Update"}));
  EXPECT_EQ(host_.scene().lastWalk().objects, objectsAwake - 1);
  // Covers the last frame alone: A, B and D, although two frames were stepped.
  EXPECT_EQ(host_.scene().lastWalk().updates, 3);

  // B is updated before the walk goes down to its children, so the raised alpha already lets C run
  // in this frame.
  probe("A/B").onUpdate = [&](Probe&, float) { group.alpha = 0.05f; };
  EXPECT_EQ(framesOf(1), (Journal{"A:Update", "B:Update", "C:Update", "D:Update"}));

  probe("A/B").onUpdate = nullptr;
  group.alpha = 0.0f;
  // Two frames are needed: C is still updated in the first and rests from the second.
  framesOf(2);
  group.alpha = 1.0f;
  EXPECT_EQ(framesOf(1), (Journal{"A:Update", "B:Update", "C:Update", "D:Update"}));
}

TEST_F(SceneLifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  host_.Step();
  bool seenDuringFrame = false;
  // Object throws once "A/B" is gone, so this hook is good for a single step.
  probe("A").onUpdate = [&](Probe&, float) { host_.scene().Destroy(host_.Object("A/B")); };
  // D comes after B and C in the walk, so its Update can look whether C still exists after the
  // request to destroy it.
  probe("A/D").onUpdate = [&](Probe&, float) {
    seenDuringFrame = host_.scene().root().Find("A/B/C") != nullptr;
  };
  journal_.clear();
  host_.Step();
  EXPECT_TRUE(seenDuringFrame);
  // B and C still ran this frame, then were told, then went.
  EXPECT_EQ(Only(journal_, ":Update"), (Journal{"A:Update", "B:Update", "C:Update", "D:Update"}));
  EXPECT_EQ(Only(journal_, ":OnDestroy"), (Journal{"B:OnDestroy", "C:OnDestroy"}));
  EXPECT_EQ(host_.scene().root().Find("A/B"), nullptr);
  EXPECT_EQ(host_.Object("A").childCount(), 1);
}

// C is requested before and after its parent, and again through it. Each object must still get one
// OnDestroy, parent first, when the next step carries out the requests.
TEST_F(SceneLifecycleTest, DestroyingAnObjectAndItsAncestorRemovesBothOnce) {
  host_.scene().Destroy(host_.Object("A/B/C"));
  host_.scene().Destroy(host_.Object("A/B"));
  host_.scene().Destroy(host_.Object("A/B/C"));
  journal_.clear();
  host_.Step();
  EXPECT_EQ(Only(journal_, ":OnDestroy"), (Journal{"B:OnDestroy", "C:OnDestroy"}));
  EXPECT_EQ(host_.scene().root().Find("A/B"), nullptr);
}

TEST_F(SceneLifecycleTest, AThrowingBehaviourIsLoggedWithItsPathAndTheOthersGoOn) {
  host_.Step();
  probe("A/B").onUpdate = [](Probe&, float) { throw std::runtime_error("bead lost"); };
  journal_.clear();
  host_.Step(2);
  // Four active probes over two frames make 8 entries. B is among them in both frames, so throwing
  // does not stop it from being called again, and each throw adds its own log entry.
  EXPECT_EQ(Only(journal_, ":Update").size(), 8u);
  ASSERT_EQ(host_.log().size(), 2u);
  EXPECT_EQ(host_.log()[0].level, LogLevel::Error);
  EXPECT_NE(host_.log()[0].message.find("Update of 'A/B'"), std::string::npos)
      << host_.log()[0].message;
  EXPECT_NE(host_.log()[0].message.find("bead lost"), std::string::npos);
  EXPECT_NE(host_.log()[0].message.find("(testing::Probe) threw"), std::string::npos)
      << host_.log()[0].message;
}

TEST_F(SceneLifecycleTest, FrameTimeIsClampedToAThirdOfASecondAndNeverNegative) {
  struct Case {
    float given;
    float seen;
  };
  // NaN needs care because it fails every ordered comparison: std::max(dt, 0.0f) would hand it on
  // unchanged. It has to arrive as 0, while infinity is cut to the upper limit like any long
  // frame.
  const std::vector<Case> cases = {
      {1.0f / 60.0f, 1.0f / 60.0f},
      {Scene::kMaxFrameSeconds, Scene::kMaxFrameSeconds},
      {5.0f, Scene::kMaxFrameSeconds},
      {120.0f, Scene::kMaxFrameSeconds},
      {0.0f, 0.0f},
      {-0.5f, 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
      {std::numeric_limits<float>::infinity(), Scene::kMaxFrameSeconds},
  };
  for (const Case& c : cases) {
    host_.Step(1, c.given);
    EXPECT_EQ(probe("A").lastDt, c.seen) << "dt " << c.given;
  }
}

TEST(SceneFindTest, FindsByNameDepthFirstAndByPath) {
  HeadlessHost host([&](Scene& scene) {
    SceneObject& title = scene.root().AddChild("Title");
    title.AddChild("Panel").AddChild("Button");
    title.AddChild("Button");
    SceneObject& hidden = scene.root().AddChild("Hidden");
    hidden.SetActive(false);
    hidden.AddChild("Soroban");
  });
  Scene& scene = host.scene();
  ASSERT_NE(scene.Find("Button"), nullptr);
  // Both "Title/Panel/Button" and "Title/Button" match. The search goes down into Panel before it
  // looks at Title's next child, so the deeper one wins.
  EXPECT_EQ(scene.Find("Button")->Path(), "Title/Panel/Button");
  // The search by name also looks below inactive objects.
  EXPECT_EQ(scene.Find("Soroban")->Path(), "Hidden/Soroban");
  EXPECT_EQ(scene.Find("Nothing"), nullptr);
  EXPECT_EQ(scene.Find("Title/Button")->Path(), "Title/Button");
  EXPECT_EQ(scene.root().Find("Title/Button")->Path(), "Title/Button");
  EXPECT_EQ(scene.root().Find("Title/Nothing/Button"), nullptr);
  EXPECT_EQ(scene.root().Find(""), nullptr);
  // Find answers a missing object with null, while Object and child throw. The root has two
  // children, so index 2 is the first one out of range.
  EXPECT_THROW(host.Object("Title/Missing"), std::out_of_range);
  EXPECT_THROW(scene.root().child(2), std::out_of_range);
}

}  // namespace
}  // namespace zorvella
