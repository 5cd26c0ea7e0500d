/*
 * Plays fingers on a headless scene and checks which object gets each touch, in what order, and
 * whether it ends in a click. A test gives touches to the host and steps it; the scene calls the
 * Probes, which write to the fixture's journal, and Pointer or Only picks out the entries to
 * compare. The fixture's tests share one layout with overlapping boxes, so the exact points
 * pressed matter. The last test builds its own scene with two Buttons and counts their clicks
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineProbe.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/FadeGroup.h"

namespace zorvella {
namespace {

using testing::Only;
using testing::Probe;
using Journal = std::vector<std::string>;

// Boxes are centred on these points. The button covers y 750 to 850, so kOutside misses it; the
// beads' colliders cover y 170 to 230 and 290 to 350, so a finger can be over only one of them.
constexpr Vector2 kButtonCentre{360, 800};
constexpr Vector2 kOutside{360, 1100};
constexpr Vector2 kBeadCentre{200, 200};
constexpr Vector2 kOtherBeadCentre{200, 320};

// Below: a touch target under Window/Panel/Button, which covers the same box. Two beads with
// colliders lie elsewhere, and a touch target Cover lies over the first bead's right half.
class InputRoutingTest : public ::testing::Test {
 protected:
  InputRoutingTest()
      : host_([this](Scene& scene) {
          // Below and Button share one box, and Below is added first. The later Button gets the
          // touch unless a group above it lets touches pass, which is what makes Below's entries a
          // sign of that.
          SceneObject& below = scene.root().AddChild("Below");
          Place(below, kButtonCentre);
          AddTarget(below);

          SceneObject& window = scene.root().AddChild("Window");
          window_ = &window.AddComponent<FadeGroup>();
          SceneObject& panel = window.AddChild("Panel");
          panel_ = &panel.AddComponent<FadeGroup>();
          SceneObject& button = panel.AddChild("Button");
          Place(button, kButtonCentre);
          button_ = &AddTarget(button);

          AddBead(scene.root().AddChild("Bead"), kBeadCentre);
          AddBead(scene.root().AddChild("OtherBead"), kOtherBeadCentre);
          SceneObject& cover = scene.root().AddChild("Cover");
          // Cover spans x 200 to 300 and the bead's collider x 140 to 260. Tests that want the
          // bead press 30 to the left of its centre, at x 170; a press at x 250 is over both.
          Place(cover, kBeadCentre + Vector2{50, 0});
          AddTarget(cover).size = {100, 60};
        }) {}

  static void Place(SceneObject& object, Vector2 at) {
    object.transform().SetLocalPosition({at.x, at.y, 0});
  }
  Probe& AddTarget(SceneObject& object) {
    Probe& probe = object.AddComponent<Probe>(journal_);
    probe.touchTarget = true;
    probe.size = {200, 100};
    return probe;
  }
  void AddBead(SceneObject& object, Vector2 at) {
    Place(object, at);
    object.AddComponent<Probe>(journal_);  // no touch target: only its collider takes touches
    object.AddComponent<BoxCollider>().size = {120, 60, 20};
  }
  void TapAt(Vector2 at) {
    host_.TouchDown(0, at);
    host_.Step();
    host_.TouchUp(0, at);
    host_.Step();
  }
  // Pointer events only, without the lifecycle.
  Journal Pointer() const {
    Journal kept;
    // OnDestroy entries are kept, since only Awake, Start and Update are dropped; the test that
    // destroys the button expects one.
    for (const std::string& entry : journal_) {
      if (entry.find(":Awake") == std::string::npos && entry.find(":Start") == std::string::npos &&
          entry.find(":Update") == std::string::npos) {
        kept.push_back(entry);
      }
    }
    return kept;
  }

  Journal journal_;
  FadeGroup* window_ = nullptr;
  FadeGroup* panel_ = nullptr;
  Probe* button_ = nullptr;
  // Declared last: building the scene fills the journal and pointers above, which must be
  // initialised by then. It is also destroyed first, while the journal its Probes refer to still
  // exists.
  HeadlessHost host_;
};

TEST_F(InputRoutingTest, GroupsDecideWhoTakesATapAndWhetherItClicks) {
  struct Case {
    const char* what;
    float windowAlpha;
    bool windowBlocks, panelBlocks, windowInteractable, panelInteractable, buttonInteractable;
    Journal expected;
  };
  const Journal click{"Button:Down", "Button:Up", "Button:Click"};
  // Without interactability the button still takes the touch, so Below gets nothing; only the
  // click is left out.
  const Journal noClick{"Button:Down", "Button:Up"};
  const Journal below{"Below:Down", "Below:Up", "Below:Click"};
  const std::vector<Case> cases = {
      {"everything on", 1, true, true, true, true, true, click},
      {"hidden window: touches pass beneath", 0, false, true, true, true, true, below},
      {"inner group lets touches pass", 1, true, false, true, true, true, below},
      {"outer group not interactable", 1, true, true, false, true, true, noClick},
      {"inner group not interactable", 1, true, true, true, false, true, noClick},
      {"button not interactable", 1, true, true, true, true, false, noClick},
      // Opacity alone does not decide: a transparent group that blocks still takes touches.
      {"transparent but blocking", 0, true, true, true, true, true, click},
  };
  for (const Case& c : cases) {
    // Each case sets all six values, so none carries over from the case before. The first tap also
    // runs Awake and Start, which Pointer leaves out.
    window_->alpha = c.windowAlpha;
    window_->blocksInput = c.windowBlocks;
    panel_->blocksInput = c.panelBlocks;
    window_->interactable = c.windowInteractable;
    panel_->interactable = c.panelInteractable;
    button_->interactable = c.buttonInteractable;
    journal_.clear();
    TapAt(kButtonCentre);
    EXPECT_EQ(Pointer(), c.expected) << c.what;
  }
}

TEST_F(InputRoutingTest, GroupFlagsCombineDownTheTree) {
  window_->alpha = 0.5f;
  panel_->alpha = 0.4f;
  window_->interactable = false;
  // Alphas multiply down the tree: 0.5 * 0.4 = 0.2. Window has no group above it and keeps its own
  // 0.5.
  EXPECT_FLOAT_EQ(panel_->AlphaInHierarchy(), 0.2f);
  EXPECT_FLOAT_EQ(window_->AlphaInHierarchy(), 0.5f);
  EXPECT_FALSE(panel_->InteractableInHierarchy());
  EXPECT_TRUE(panel_->interactable);  // its own flag is what "the group is interactable" reads
  window_->interactable = true;
  window_->blocksInput = false;
  EXPECT_TRUE(panel_->InteractableInHierarchy());
  EXPECT_FALSE(panel_->BlocksInputInHierarchy());
  EXPECT_TRUE(window_->interactable);
}

TEST_F(InputRoutingTest, AClickNeedsTheButtonInteractableWhenTheFingerLifts) {
  struct Case {
    bool atDown;
    bool atUp;
    bool clicks;
  };
  for (const Case& c : std::vector<Case>{
           {true, true, true}, {true, false, false}, {false, true, true}, {false, false, false}}) {
    journal_.clear();
    button_->interactable = c.atDown;
    host_.TouchDown(0, kButtonCentre);
    host_.Step();
    // Changed between the down and the up, so the pair {false, true} shows that a press begun
    // while not interactable can still click.
    button_->interactable = c.atUp;
    host_.TouchUp(0, kButtonCentre);
    host_.Step();
    EXPECT_EQ(Only(journal_, "Button:Click").size(), c.clicks ? 1u : 0u)
        << "interactable at down " << c.atDown << ", at up " << c.atUp;
  }
}

TEST_F(InputRoutingTest, ATouchStaysWithTheElementItBeganOn) {
  host_.TouchDown(0, kButtonCentre);
  host_.Step();
  host_.TouchMove(0, kBeadCentre);  // across a bead: captured touches pick no collider
  host_.Step();
  host_.TouchMove(0, kOutside);
  host_.Step();
  host_.TouchUp(0, kOutside);
  host_.Step();
  // One Drag for each move, and no Enter from the bead crossed on the way. The Up goes to the
  // button even though the finger is outside, but without a click.
  EXPECT_EQ(Pointer(), (Journal{"Button:Down", "Button:Drag", "Button:Drag", "Button:Up"}));

  // Lifting back over the element it began on is a click.
  journal_.clear();
  host_.Drag(0, kButtonCentre, kOutside, 2);
  // Ends 20 and 10 units off the centre, inside the half size of 100 by 50, so this drag clicks.
  // The one before ends outside, which leaves one click for the two.
  host_.Drag(0, kButtonCentre, kButtonCentre + Vector2{20, 10}, 2);
  EXPECT_EQ(Only(journal_, ":Click"), Journal{"Button:Click"});
}

TEST_F(InputRoutingTest, AnElementSwitchedOffWhilePressedGetsItsUpButNoClick) {
  host_.TouchDown(0, kButtonCentre);
  host_.Step();
  host_.Object("Window/Panel/Button").SetActive(false);
  host_.TouchUp(0, kButtonCentre);
  host_.Step();
  EXPECT_EQ(Pointer(), (Journal{"Button:Down", "Button:Up"}));
}

TEST_F(InputRoutingTest, ACanceledTouchNeverClicks) {
  host_.TouchDown(0, kButtonCentre);
  host_.Step();
  host_.TouchCancel(0);
  host_.Step();
  // The finger never left the button, so the Up by itself does not mean a completed press.
  EXPECT_EQ(Pointer(), (Journal{"Button:Down", "Button:Up"}));
}

TEST_F(InputRoutingTest, ADestroyedCapturingElementIsForgotten) {
  host_.TouchDown(0, kButtonCentre);
  host_.Step();
  host_.scene().Destroy(host_.Object("Window/Panel/Button"));
  host_.Step();
  host_.TouchMove(0, kBeadCentre - Vector2{30, 0});  // still the gone element's touch: no grab
  host_.Step();
  host_.TouchMove(0, kOutside);
  host_.Step();
  host_.TouchUp(0, kOutside);
  host_.Step();
  // Unlike a button that is switched off, a destroyed one gets no Up; its last entry is OnDestroy.
  EXPECT_EQ(Pointer(), (Journal{"Button:Down", "Button:OnDestroy"}));
}

TEST_F(InputRoutingTest, ATouchOnABeadEntersItAndSlidingOntoAnotherEntersThatOne) {
  host_.TouchDown(0, kBeadCentre - Vector2{30, 0});
  host_.Step();
  host_.TouchMove(0, kBeadCentre - Vector2{30, 10});  // still over the same bead: no new enter
  host_.Step();
  host_.TouchMove(0, kOtherBeadCentre);
  host_.Step();
  host_.TouchMove(0, kBeadCentre - Vector2{30, 0});  // back onto the first
  host_.Step();
  host_.TouchUp(0, kBeadCentre);
  host_.Step();
  // On a press Enter comes before Down. Later moves give an Enter only when the bead under the
  // finger changes, with no second Down and no Drag.
  EXPECT_EQ(Pointer(),
            (Journal{"Bead:Enter", "Bead:Down", "OtherBead:Enter", "Bead:Enter", "Bead:Up"}));
}

TEST_F(InputRoutingTest, AFingerThatLandsBesideTheBoardAndSlidesOntoABeadEntersIt) {
  host_.Drag(1, {600, 200}, kOtherBeadCentre, 4);
  // The finger lifts over the bead at the end, yet there is no Up: this bead never got a Down.
  EXPECT_EQ(Pointer(), Journal{"OtherBead:Enter"});
}

TEST_F(InputRoutingTest, UserInterfaceOverAColliderTakesTheTouchFirst) {
  // This point is inside the bead's collider too, but the bead does not even get an Enter.
  TapAt(kBeadCentre + Vector2{50, 0});
  EXPECT_EQ(Pointer(), (Journal{"Cover:Down", "Cover:Up", "Cover:Click"}));
}

TEST_F(InputRoutingTest, NothingGetsATouchBeforeItHasStarted) {
  // Fingers already down in the very first frame.
  host_.TouchDown(0, kButtonCentre);
  host_.TouchDown(1, kBeadCentre - Vector2{30, 0});
  host_.Step();
  const auto at = [&](const char* entry) {
    // An entry that is absent gives the journal's size, so a missing Start fails the comparisons
    // below.
    return std::find(journal_.begin(), journal_.end(), entry) - journal_.begin();
  };
  ASSERT_EQ(Only(journal_, ":Down"), (Journal{"Button:Down", "Bead:Down"}));
  EXPECT_LT(at("Button:Start"), at("Button:Down"));
  EXPECT_LT(at("Bead:Start"), at("Bead:Enter"));
}

TEST_F(InputRoutingTest, TwoFingersAreRoutedIndependently) {
  host_.TouchDown(0, kButtonCentre);
  host_.TouchDown(1, kBeadCentre - Vector2{30, 0});
  host_.Step();
  host_.TouchUp(0, kButtonCentre);
  host_.TouchMove(1, kOtherBeadCentre);
  host_.Step();
  EXPECT_EQ(Pointer(), (Journal{"Button:Down", "Bead:Enter", "Bead:Down", "Button:Up",
                                "Button:Click", "OtherBead:Enter"}));
}

// A small button grown to a finger's size takes the room around it, never a point drawn on its
// neighbour: a button just above a bigger one, so close that its grown target reaches over it.
TEST(GrownTargetTest, TakesTheRoomAroundItButNoPointOfANeighboursButton) {
  int big = 0, small = 0;
  HeadlessHost host([&](Scene& scene) {
    const auto add = [&](const char* name, float y, float height, int& clicks) {
      SceneObject& object = scene.root().AddChild(name);
      object.transform().SetLocalPosition({360, y, 0});
      Button& button = object.AddComponent<Button>();
      button.size = {200, height};
      // The listener outlives this call of add, but clicks refers to big or small in the test
      // body, declared before the host and so destroyed after it.
      button.onClick.AddListener([&clicks] { ++clicks; });
    };
    add("Big", 800, 100, big);     // 750 to 850
    add("Small", 872, 40, small);  // 852 to 892, grown to 831 to 913
  });
  host.Step();
  struct Case {
    float y;
    int big, small;
  };
  // At 845 both targets reach, and Big wins because the point is drawn on it. 851 lies in the gap
  // and 905 above Small's drawn edge, both within its grown target; 930 is past its end at 913.
  const Case cases[] = {{845, 1, 0}, {851, 0, 1}, {905, 0, 1}, {800, 1, 0}, {930, 0, 0}};
  for (const Case& c : cases) {
    big = small = 0;
    host.TouchDown(0, {360, c.y});
    host.Step();
    host.TouchUp(0, {360, c.y});
    host.Step();
    EXPECT_EQ(big, c.big) << "at " << c.y;
    EXPECT_EQ(small, c.small) << "at " << c.y;
  }
}

}  // namespace
}  // namespace zorvella
