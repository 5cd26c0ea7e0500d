#include <gtest/gtest.h>

#include <vector>

#include "hosts/desktop/ImeSpot.h"

namespace zorvella {
namespace {

// A field's box in reference units (origin bottom-left, y up) becomes the box SDL wants for the
// candidate list: window points, origin top-left, y down, through the letterbox and the display's
// density.
TEST(ImeSpotTest, TheFieldsBoxIsGivenInWindowPointsFromTheTopLeft) {
  struct Case {
    const char* what;
    ScreenMapping pixels;
    Vector2 pointsPerPixel;
    SDL_Rect expected;
  };
  // The field: 200 x 80 units whose top-left corner is at (260, 680).
  const Rect field{{360.0f, 640.0f}, {200.0f, 80.0f}};
  const std::vector<Case> cases = {
      {"reference size", {1.0f, {0.0f, 0.0f}, 1280.0f}, {1.0f, 1.0f}, {260, 600, 200, 80}},
      {"half size, bars at the sides",
       {0.5f, {10.0f, 0.0f}, 640.0f},
       {1.0f, 1.0f},
       {140, 300, 100, 40}},
      {"half size on a double-density display",
       {0.5f, {10.0f, 0.0f}, 640.0f},
       {0.5f, 0.5f},
       {70, 150, 50, 20}},
  };
  for (const Case& c : cases) {
    const SDL_Rect rect = ImeSpot::WindowRect(field, c.pixels, c.pointsPerPixel);
    EXPECT_EQ(rect.x, c.expected.x) << c.what;
    EXPECT_EQ(rect.y, c.expected.y) << c.what;
    EXPECT_EQ(rect.w, c.expected.w) << c.what;
    EXPECT_EQ(rect.h, c.expected.h) << c.what;
  }
}

}  // namespace
}  // namespace zorvella
