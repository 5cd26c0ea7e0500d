// The desktop's input path end to end without a window: SDL events through the translator into
// the real scene, with the mouse and two touch fingers on three columns at once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/InputTranslator.h"

namespace zorvella {
namespace {

// The window is 360 x 640 points drawn at 720 x 1280 pixels.
constexpr Vector2 kWindow{360.0f, 640.0f};
constexpr Vector2 kPixels{720.0f, 1280.0f};

class DesktopTouchTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zorvella-touch-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    DesktopOptions options;
    options.dataDir = folder.string();
    runtime.emplace(options);
    input.SetWindowGeometry(kWindow, kPixels);
    Step();
    board = runtime->scene().Find("Soroban")->GetComponent<Soroban>();
    ASSERT_NE(board, nullptr);
    ASSERT_GE(board->ColumnCount(), 3);
  }
  void TearDown() override {
    runtime.reset();
    std::filesystem::remove_all(folder);
  }

  void Step() {
    runtime->Step(input.Collect(), 1.0f / 60.0f);
    input.Clear();
  }

  // Where one-bead 0 of `column` is, in window points from the top left.
  Vector2 BeadInWindow(int column) {
    const Vector3 world = board->Column(column).IchienDama[0]->transform().position();
    const Vector2 pixels = runtime->scene().camera().WorldToScreenPoint(world);
    return {pixels.x * kWindow.x / kPixels.x, (kPixels.y - pixels.y) * kWindow.y / kPixels.y};
  }

  static SDL_Event Mouse(Uint32 type, Vector2 at) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = static_cast<int>(at.x);
      event.motion.y = static_cast<int>(at.y);
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<int>(at.x);
      event.button.y = static_cast<int>(at.y);
    }
    return event;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, Vector2 at) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = at.x / kWindow.x;
    event.tfinger.y = at.y / kWindow.y;
    return event;
  }

  std::filesystem::path folder;
  std::optional<DesktopRuntime> runtime;
  InputTranslator input;
  Soroban* board = nullptr;
};

TEST_F(DesktopTouchTest, MouseAndTwoFingersPushBeadsOfThreeColumnsAtOnce) {
  const Vector2 units = BeadInWindow(0);
  const Vector2 tens = BeadInWindow(1);
  const Vector2 hundreds = BeadInWindow(2);
  input.Translate(Finger(SDL_FINGERDOWN, 1001, units));
  input.Translate(Finger(SDL_FINGERDOWN, 1002, tens));
  input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, hundreds));
  Step();
  // Up toward the bar in steps, far enough that each bead reaches it.
  for (float up = 5.0f; up <= 50.0f; up += 5.0f) {
    input.Translate(Finger(SDL_FINGERMOTION, 1001, {units.x, units.y - up}));
    input.Translate(Finger(SDL_FINGERMOTION, 1002, {tens.x, tens.y - up}));
    input.Translate(Mouse(SDL_MOUSEMOTION, {hundreds.x, hundreds.y - up}));
    Step();
  }
  EXPECT_EQ(board->GetValue(), 0);  // nothing counts before the fingers lift
  input.Translate(Finger(SDL_FINGERUP, 1001, {units.x, units.y - 50.0f}));
  input.Translate(Finger(SDL_FINGERUP, 1002, {tens.x, tens.y - 50.0f}));
  input.Translate(Mouse(SDL_MOUSEBUTTONUP, {hundreds.x, hundreds.y - 50.0f}));
  Step();
  Step();
  EXPECT_EQ(board->GetValue(), 111);
}

}  // namespace
}  // namespace zorvella
