/*
 * Checks the camera's mapping between screen and world, and the raycast that builds on it. The
 * camera fits a 720 by 1280 reference space into the screen, and its rays start at kEyeZ and run
 * along positive z. The raycast tests build a scene of box colliders, send such a ray through a
 * screen point and compare the names of the objects hit, nearest first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hosts/headless/HeadlessHost.h"
#include "platform/BoxCollider.h"
#include "platform/Physics.h"

namespace zorvella {
namespace {

TEST(CameraTest, LetterboxesTheReferenceSpaceIntoTheScreen) {
  struct Case {
    Vector2 screen;
    float scale;
    Vector2 offset;
  };
  // The scale is the smaller of width / 720 and height / 1280, and the space left over is split
  // evenly between both sides. For 360 by 1280 that is min(0.5, 1) = 0.5, so the picture is 640
  // high and starts at (1280 - 640) / 2 = 320.
  const std::vector<Case> cases = {
      {{720, 1280}, 1, {0, 0}},
      {{1440, 2560}, 2, {0, 0}},
      {{1080, 1280}, 1, {180, 0}},  // wider: bars left and right
      {{720, 2000}, 1, {0, 360}},   // taller: bars above and below
      {{360, 1280}, 0.5f, {0, 320}},
      {{0, 0}, 1, {0, 0}},            // a minimised window maps as the reference size
      {{INFINITY, 1280}, 1, {0, 0}},  // so does a broken one
      {{720, NAN}, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    Camera camera;
    camera.SetScreenSize(c.screen);
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), c.scale) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 0}), c.offset);
    const Vector3 topRight = camera.ScreenToWorldPoint(camera.WorldToScreenPoint({720, 1280, 0}));
    EXPECT_FLOAT_EQ(topRight.x, 720);
    EXPECT_FLOAT_EQ(topRight.y, 1280);
    EXPECT_EQ(topRight.z, 0);
    // The screen point is built from the expected offset and scale, so it must lead back to world
    // (10, 20) whatever the screen size.
    const Ray ray = camera.ScreenPointToRay(c.offset + Vector2{10, 20} * c.scale);
    EXPECT_FLOAT_EQ(ray.origin.x, 10);
    EXPECT_FLOAT_EQ(ray.origin.y, 20);
    EXPECT_EQ(ray.origin.z, Camera::kEyeZ);
    EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));
  }
}

// Boxes stacked along the view axis at (100, 100), plus ones the ray must not report.
class RaycastTest : public ::testing::Test {
 protected:
  RaycastTest()
      : host_([](Scene& scene) {
          auto box = [&](const char* name, Vector3 at,
                         Vector3 size = {40, 40, 10}) -> BoxCollider& {
            SceneObject& object = scene.root().AddChild(name);
            object.transform().SetLocalPosition(at);
            BoxCollider& collider = object.AddComponent<BoxCollider>();
            collider.size = size;
            return collider;
          };
          box("Far", {100, 100, 50});
          box("Near", {100, 100, -50});
          box("Middle", {110, 90, 0});
          box("Aside", {300, 100, -80});
          // This box and the inactive one lie in front of "Near", so a raycast that failed to skip
          // them would report them first.
          box("Disabled", {100, 100, -70}).enabled = false;
          box("Inactive", {100, 100, -60});
          scene.root().Find("Inactive")->SetActive(false);
          // A scaled parent scales its child's box: 10 × 4 = 40 wide at x 500.
          SceneObject& board = scene.root().AddChild("Board");
          board.transform().SetLocalScale({4, 4, 1});
          SceneObject& bead = board.AddChild("Bead");
          bead.transform().SetLocalPosition({125, 25, 0});
          bead.AddComponent<BoxCollider>().size = {10, 10, 10};
        }) {}

  // Screen points double as world points here, which relies on the host's camera having scale 1
  // and no offset. maxHits must not exceed the 8 entries of the local array.
  std::vector<std::string> Cast(Vector2 at, int maxHits) {
    Scene::ActiveScope scope(host_.scene());
    RaycastHit hits[8];
    const int count =
        Physics::RaycastNonAlloc(host_.scene().camera().ScreenPointToRay(at), hits, maxHits);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(hits[i].collider->gameObject().name());
    return names;
  }

  HeadlessHost host_;
};

TEST_F(RaycastTest, FillsHitsNearestFirstUpToTheLimit) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Cast({100, 100}, 8), (Names{"Near", "Middle", "Far"}));
  // "Far" was added first, so the limit has to keep the nearest hits and not the first ones found.
  EXPECT_EQ(Cast({100, 100}, 2), (Names{"Near", "Middle"}));
  EXPECT_EQ(Cast({100, 100}, 0), Names{});
  // "Near" ends at x 120, while "Middle" spans x 90 to 130 and y 70 to 110, so only the latter
  // contains this point.
  EXPECT_EQ(Cast({125, 75}, 8), (Names{"Middle"}));
  EXPECT_EQ(Cast({510, 110}, 8), (Names{"Bead"}));
  EXPECT_EQ(Cast({530, 110}, 8), Names{});
  EXPECT_EQ(Cast({650, 1000}, 8), Names{});
}

TEST_F(RaycastTest, FindsCollidersAddedLaterAndForgetsDestroyedOnes) {
  using Names = std::vector<std::string>;
  SceneObject& later = host_.scene().root().AddChild("Later");
  later.transform().SetLocalPosition({100, 100, -90});
  later.AddComponent<BoxCollider>().size = {40, 40, 10};
  EXPECT_EQ(Cast({100, 100}, 1), (Names{"Later"}));
  host_.scene().Destroy(later);
  host_.scene().Destroy(*host_.scene().root().Find("Near"));
  // Destroyed objects stay until the end of a frame, so the raycast can only miss them after this
  // step.
  host_.Step();
  EXPECT_EQ(Cast({100, 100}, 8), (Names{"Middle", "Far"}));
  host_.scene().root().Find("Inactive")->SetActive(true);
  EXPECT_EQ(Cast({100, 100}, 1), (Names{"Inactive"}));
}

TEST_F(RaycastTest, ReportsTheDistanceAndPointWhereTheRayEnters) {
  Scene::ActiveScope scope(host_.scene());
  RaycastHit hits[4];
  const Ray ray = host_.scene().camera().ScreenPointToRay({100, 100});
  ASSERT_EQ(Physics::RaycastNonAlloc(ray, hits, 1), 1);
  // "Near" is centred at z -50 and 10 deep, so the ray enters at -55. The direction has length 1,
  // which makes the distance the plain difference from the ray's start at kEyeZ.
  EXPECT_FLOAT_EQ(hits[0].distance, -55 - Camera::kEyeZ);
  EXPECT_FLOAT_EQ(hits[0].point.z, -55);
}

}  // namespace
}  // namespace zorvella
