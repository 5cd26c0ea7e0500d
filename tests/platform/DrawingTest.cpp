/*
 * Builds small scenes in a HeadlessHost, steps them and checks the draw commands that come out.
 * The callback given to the host builds the scene; after that a test sets component fields, calls
 * Step and reads the draw list of that frame. One test checks how nested groups fade and hide
 * texts. The others share a fixture with a single image and check how shape, fill method and fill
 * amount become primitives or cut polygons. Y grows upward, so twelve o'clock lies at high y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "hosts/headless/HeadlessHost.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

// The texts serve as labels for the commands: the list of texts shows which objects were drawn and
// in what order, and the alpha at the same index shows how far each was faded.
TEST(DrawListTest, OpacityMultipliesDownGroupsAndHiddenOrInactiveSubtreesDrawNothing) {
  HeadlessHost host([](Scene& scene) {
    // Returns the new object so that a caller can hang children on it or switch it off in the same
    // expression.
    auto label = [](SceneObject& parent, const char* name, const char* text) -> SceneObject& {
      SceneObject& object = parent.AddChild(name);
      object.AddComponent<TextLabel>().SetText(text);
      return object;
    };
    SceneObject& window = scene.root().AddChild("Window");
    window.AddComponent<FadeGroup>().alpha = 0.5f;
    SceneObject& panel = label(window, "Panel", "panel");
    panel.AddComponent<FadeGroup>().alpha = 0.5f;
    label(panel, "Inner", "inner");
    label(window, "Sibling", "sibling");
    // Alpha 0 sits on the parent, not on the text itself, so this checks that the whole subtree is
    // dropped.
    SceneObject& hidden = scene.root().AddChild("Hidden");
    hidden.AddComponent<FadeGroup>().alpha = 0.0f;
    label(hidden, "Gone", "hidden");
    label(scene.root(), "Off", "inactive").SetActive(false);
    label(scene.root(), "Top", "top");
  });
  host.Step();
  std::vector<std::string> texts;
  std::vector<float> alphas;
  for (const DrawCommand& command : host.drawList().commands()) {
    // Copies the text into a string of the test's own, so the comparison below does not depend on
    // the label's storage.
    texts.emplace_back(command.text);
    alphas.push_back(command.color.a);
  }
  // Depth-first scene order is back to front; a group counts on its own object too.
  EXPECT_EQ(texts, (std::vector<std::string>{"panel", "inner", "sibling", "top"}));
  // Panel is faded by Window's group and its own, 0.5 × 0.5 = 0.25, and Inner inherits that.
  // Sibling has only Window's 0.5, and Top has no group, so it stays at 1. Powers of two multiply
  // exactly in floats, so plain equality works.
  EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.25f, 0.5f, 1.0f}));
  EXPECT_TRUE(host.IsShown("Window/Panel/Inner"));
  EXPECT_FALSE(host.IsShown("Hidden/Gone"));
  EXPECT_FALSE(host.IsShown("Off"));
}

// One image of 200 × 100 at (300, 500), so its box runs x 200..400 and y 450..550.
class ImageDrawTest : public ::testing::Test {
 protected:
  // The host runs this callback while it is being constructed, so image_ is set before a test body
  // starts.
  ImageDrawTest()
      : host_([this](Scene& scene) {
          SceneObject& object = scene.root().AddChild("Image");
          object.transform().SetLocalPosition({300, 500, 0});
          image_ = &object.AddComponent<Image>();
          image_->size = {200, 100};
          image_->color = {1, 0, 0, 0.8f};
        }) {}

  // Runs one frame with the given settings and returns the host's own command list, not a copy.
  // Finish reading the result before calling Draw again, because the next frame changes what the
  // reference shows.
  const std::vector<DrawCommand>& Draw(ImageShape shape, FillMethod method, float fill) {
    image_->shape = shape;
    image_->fillMethod = method;
    image_->fillAmount = fill;
    host_.Step();
    return host_.drawList().commands();
  }
  // The bounds of every polygon vertex drawn.
  Rect VertexBounds() const {
    // The limits start inside out, so the first vertex replaces all four. Without vertices they
    // would stay that way and give a negative size, which no expected bounds match.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const DrawVertex& vertex : host_.drawList().vertices()) {
      minX = std::min(minX, vertex.position.x);
      maxX = std::max(maxX, vertex.position.x);
      minY = std::min(minY, vertex.position.y);
      maxY = std::max(maxY, vertex.position.y);
    }
    return {{(minX + maxX) / 2, (minY + maxY) / 2}, {maxX - minX, maxY - minY}};
  }

  // Must stay declared above host_. Members are initialised in this order, so below it the nullptr
  // would overwrite the pointer that the scene callback had just stored.
  Image* image_ = nullptr;
  HeadlessHost host_;
};

// With a fill of 1 nothing is cut away, even though the method is Radial, so four of the shapes
// keep a primitive kind of their own. The triangle goes out as a polygon even when whole.
TEST_F(ImageDrawTest, WholeShapesGoOutAsTheHostsPrimitives) {
  struct Case {
    ImageShape shape;
    DrawKind kind;
  };
  for (const Case& c : std::vector<Case>{{ImageShape::Rectangle, DrawKind::Rect},
                                         {ImageShape::RoundedRectangle, DrawKind::RoundedRect},
                                         {ImageShape::Circle, DrawKind::Ellipse},
                                         {ImageShape::Ring, DrawKind::Arc},
                                         {ImageShape::TriangleRight, DrawKind::Polygon}}) {
    const auto& commands = Draw(c.shape, FillMethod::Radial, 1.0f);
    // An assertion rather than an expectation, since the next lines index the first command.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, c.kind);
    EXPECT_EQ(commands[0].color, (Color{1, 0, 0, 0.8f}));
  }
  EXPECT_EQ(Draw(ImageShape::RoundedRectangle, FillMethod::Radial, 1.0f)[0].radius, 16.0f);
}

// The bounds follow from the box. The bottom quarter spans y 450..475, so its centre is 462.5 and
// its height 25. A quarter turn clockwise from twelve o'clock covers the upper right quadrant, x
// 300..400 and y 500..550, centred at (350, 525). A circle is stretched to the box, so its left
// half is still 100 wide and 100 high. The radial cases expect one polygon per quarter turn.
TEST_F(ImageDrawTest, AreaFillsCutTheShapeFromTheirEdge) {
  struct Case {
    const char* what;
    ImageShape shape;
    FillMethod method;
    float fill;
    size_t polygons;
    Rect bounds;
  };
  using enum ImageShape;
  using enum FillMethod;
  // clang-format off
  const std::vector<Case> cases = {
      {"left half",              Rectangle, Horizontal, 0.5f,  1, {{250, 500},    {100, 100}}},
      {"bottom quarter",         Rectangle, Vertical,   0.25f, 1, {{300, 462.5f}, {200, 25}}},
      {"left half of a circle",  Circle,    Horizontal, 0.5f,  1, {{250, 500},    {100, 100}}},
      {"a quarter turn from twelve o'clock",
                                 Rectangle, Radial,     0.25f, 1, {{350, 525},    {100, 50}}},
      {"three quarters",         Rectangle, Radial,     0.75f, 3, {{300, 500},    {200, 100}}},
      {"right half of a circle", Circle,    Radial,     0.5f,  2, {{350, 500},    {100, 100}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto& commands = Draw(c.shape, c.method, c.fill);
    EXPECT_EQ(commands.size(), c.polygons) << c.what;
    for (const DrawCommand& command : commands)
      EXPECT_EQ(command.kind, DrawKind::Polygon) << c.what;
    // Taken over the vertices of all polygons together, so a fill cut into several pieces is
    // measured as one shape.
    const Rect bounds = VertexBounds();
    EXPECT_NEAR(bounds.center.x, c.bounds.center.x, 0.01f) << c.what;
    EXPECT_NEAR(bounds.center.y, c.bounds.center.y, 0.01f) << c.what;
    EXPECT_NEAR(bounds.size.x, c.bounds.size.x, 0.01f) << c.what;
    EXPECT_NEAR(bounds.size.y, c.bounds.size.y, 0.01f) << c.what;
  }
}

// Strokes are filled by length, not cut by an edge, although the method passed here is Horizontal.
// A quarter of the ring sweeps π/2 and must end at π/2, so it starts at angle 0; a larger fill
// would start further back.
TEST_F(ImageDrawTest, StrokesAreDrawnAlongTheirPath) {
  const auto& ring = Draw(ImageShape::Ring, FillMethod::Horizontal, 0.25f);
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_EQ(ring[0].kind, DrawKind::Arc);
  EXPECT_FLOAT_EQ(ring[0].fill, 0.25f);
  // It ends at twelve o'clock, so it grows clockwise from there.
  EXPECT_NEAR(ring[0].startAngle + ring[0].fill * 2 * std::numbers::pi_v<float>,
              std::numbers::pi_v<float> / 2, 1e-5f);

  // The cross has two strokes that share the fill in turn, so an amount of 0.5 uses up exactly the
  // first one.
  EXPECT_EQ(Draw(ImageShape::Cross, FillMethod::Horizontal, 1.0f).size(), 2u);
  const auto& half = Draw(ImageShape::Cross, FillMethod::Horizontal, 0.5f);
  ASSERT_EQ(half.size(), 1u);  // the first stroke whole, the second not begun
  EXPECT_NEAR(half[0].to.x, 200 + 0.85f * 200, 0.01f);
  // A quarter of the cross is half of the first stroke. The whole stroke ends at x 370 and the
  // half at 300, which puts its start at 230.
  const auto& quarter = Draw(ImageShape::Cross, FillMethod::Horizontal, 0.25f);
  ASSERT_EQ(quarter.size(), 1u);
  EXPECT_NEAR(quarter[0].to.x, 200 + 0.5f * 200, 0.01f);  // half of the first stroke
}

TEST_F(ImageDrawTest, NothingIsDrawnForAnEmptyFillOrAnInvisibleTint) {
  EXPECT_TRUE(Draw(ImageShape::Rectangle, FillMethod::Horizontal, 0.0f).empty());
  EXPECT_TRUE(Draw(ImageShape::Check, FillMethod::Horizontal, -1.0f).empty());
  // The fill is whole in the check that follows, so only the zero alpha can be what keeps the
  // image from being drawn.
  image_->color.a = 0;
  EXPECT_TRUE(Draw(ImageShape::Rectangle, FillMethod::Horizontal, 1.0f).empty());
}

}  // namespace
}  // namespace zorvella
