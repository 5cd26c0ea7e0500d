// Random streams of up to five fingers over the board of the whole application: presses on
// beads and beside them, moves small and huge, positions that are not numbers, lifts, cancels,
// touches the device drops, and frame times of every kind.
//
// The presses all land on the board's area: the board is free on the screen that shows at
// start-up, so no press reaches a button and nothing may write a save file, whichever windows
// the scene holds; the moves and lifts go anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanFeel.h"
#include "abacus/sorobanDama1.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/TouchList.h"
#include "scene/ApplicationScene.h"
#include "support/BoardDriver.h"

namespace zorvella {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 6000;
constexpr int kFingers = 5;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::map<std::string, std::string> FolderContents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    contents[entry.path().filename().string()] = text.str();
  }
  return contents;
}

class RandomTouchTest : public ::testing::Test {
 protected:
  RandomTouchTest() { host.Step(); }

  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

  // A point of the board's area: a bead's centre, give or take a few units, or anywhere on it.
  Vector2 OnTheBoard() {
    const int column = std::uniform_int_distribution<int>(0, abacus.ColumnCount() - 1)(random);
    const int bead = std::uniform_int_distribution<int>(0, 4)(random);
    if (Chance(0.3)) return {Uniform(low.x, high.x), Uniform(low.y, high.y)};
    const Vector2 centre =
        bead == 4 ? abacus.FiveBeadPoint(column) : abacus.OneBeadPoint(column, bead);
    return centre + Vector2{Uniform(-4, 4), Uniform(-4, 4)};
  }

  // Mostly a finger's small slide, sometimes a jump across or far off the screen, sometimes a
  // position that is no number at all.
  Vector2 MovedFrom(Vector2 at) {
    const float odd[] = {kNaN, kInf, -kInf, 3.0e38f, -3.0e38f, 1.0e6f, -1.0e6f};
    if (Chance(0.05)) return {odd[random() % 7], at.y};
    if (Chance(0.05)) return {at.x, odd[random() % 7]};
    if (Chance(0.05)) return {Uniform(-100, 820), Uniform(-100, 1380)};
    return at + Vector2{Uniform(-3, 3), Uniform(-30, 30)};
  }

  float FrameSeconds() {
    const float odd[] = {0.0f, -1.0f, kNaN, kInf, -kInf, 1.0e9f, 1.0e-7f, 1.0f / 3.0f, 0.5f};
    return Chance(0.15) ? odd[random() % 9] : 1.0f / 60.0f;
  }

  void ExpectFiniteHeights(int frame) {
    for (int c = 0; c < abacus.ColumnCount(); ++c) {
      ASSERT_TRUE(std::isfinite(abacus.FiveBeadHeight(c))) << "frame " << frame;
      for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(std::isfinite(abacus.OneBeadHeight(c, k))) << "frame " << frame;
      }
    }
  }

  // With no finger down, every bead stands at one of its two heights, as its flag says, and the
  // board reads what the beads show.
  void ExpectSettled(int frame) {
    int64_t shown = 0;
    int64_t place = 1;
    for (int c = 0; c < abacus.ColumnCount(); ++c, place *= 10) {
      const SorobanDama5& five = abacus.FiveBead(c);
      const float fiveHeight = abacus.FiveBeadHeight(c);
      EXPECT_FALSE(five.IsPushed()) << "frame " << frame;
      EXPECT_EQ(fiveHeight, five.isAdded ? SorobanDama5::MIN_LOCAL_Y : SorobanDama5::MAX_LOCAL_Y)
          << "frame " << frame << ", column " << c;
      int digit = fiveHeight == SorobanDama5::MIN_LOCAL_Y ? 5 : 0;
      for (int k = 0; k < 4; ++k) {
        const sorobanDama1& bead = abacus.OneBead(c, k);
        const float height = abacus.OneBeadHeight(c, k);
        EXPECT_FALSE(bead.IsSelected() || bead.IsControled()) << "frame " << frame;
        EXPECT_EQ(height, bead.isAdded ? bead.MAX_LOCAL_Y : bead.MIN_LOCAL_Y)
            << "frame " << frame << ", column " << c << ", bead " << k;
        digit += height == bead.MAX_LOCAL_Y;
      }
      shown += digit * place;
    }
    EXPECT_EQ(abacus.board().GetValue(), shown) << "frame " << frame;
    ++settledChecks;
  }

  HeadlessHost host{BuildApplicationScene};
  BoardDriver abacus{host};
  const SorobanFeel& feel = *host.Object("BoardTools").GetComponent<SorobanFeel>();
  std::mt19937 random{8675309};
  Vector2 low, high;
  int settledChecks = 0;
};

TEST_F(RandomTouchTest, AfterEveryFingerHasLiftedTheBoardReadsWhatItsBeadsShow) {
  low = high = abacus.FiveBeadPoint(0);
  for (int c = 0; c < abacus.ColumnCount(); ++c) {
    for (int k = 0; k < 5; ++k) {
      const Vector2 p = k == 4 ? abacus.FiveBeadPoint(c) : abacus.OneBeadPoint(c, k);
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  low = low - Vector2{20, 20};
  high = high + Vector2{20, 20};
  const auto files = FolderContents(host.dataDir());
  ASSERT_FALSE(files.empty());

  bool down[kFingers] = {};
  Vector2 at[kFingers];
  int presses = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int finger = 0; finger < kFingers; ++finger) {
      if (!down[finger]) {
        if (Chance(0.04)) {
          at[finger] = OnTheBoard();
          host.TouchDown(finger, at[finger]);
          down[finger] = true;
          ++presses;
        }
      } else if (Chance(0.08)) {
        host.TouchUp(finger, Chance(0.1) ? Vector2{kNaN, kNaN} : MovedFrom(at[finger]));
        down[finger] = false;
      } else if (Chance(0.01)) {
        host.TouchCancel(finger);
        down[finger] = false;
      } else if (Chance(0.8)) {
        const Vector2 next = MovedFrom(at[finger]);
        host.TouchMove(finger, next);
        if (std::isfinite(next.x) && std::isfinite(next.y)) at[finger] = next;
      }
    }
    if (Chance(0.002)) {
      host.DropAllTouches();
      for (bool& d : down) d = false;
    }
    host.Step(1, FrameSeconds());
    ExpectFiniteHeights(frame);
    if (std::none_of(std::begin(down), std::end(down), [](bool d) { return d; })) {
      // A lift carried over to the next frame, and the frame after it, end every touch.
      for (int settle = 0; settle < 3 && host.scene().touches().count() > 0; ++settle) host.Step();
      // A sweep along the bar lets its beads slide home for a moment after the lift.
      for (int settle = 0; settle < 60 && feel.Rippling(); ++settle) host.Step();
      ExpectSettled(frame);
    }
  }
  std::cout << kFrames << " frames, " << presses << " presses, " << settledChecks
            << " checks with every finger lifted\n";
  EXPECT_GT(settledChecks, 100);
  EXPECT_EQ(FolderContents(host.dataDir()), files) << "no touch of the board writes a file";
  EXPECT_EQ(host.memoryLog().CountAtLeast(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace zorvella
