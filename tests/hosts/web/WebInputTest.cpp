#include <gtest/gtest.h>

#include <vector>

#include "hosts/web/WebInput.h"

namespace zorvella {
namespace {

std::vector<PointerSample> Samples(const WebInput& input) {
  return {input.samples().begin(), input.samples().end()};
}

// Browsers number pointers freely (the mouse 1, touches from 2 up, a pen anything): each one
// down becomes a finger of its own, and a finger id is reused only after a frame has passed.
TEST(WebInputTest, EachPointerIsAFingerOfItsOwnWhileItIsDown) {
  WebInput input;
  input.Down(41, {10.0f, 20.0f});
  input.Down(7, {30.0f, 40.0f});
  input.Move(41, {11.0f, 21.0f});
  input.Up(7, {31.0f, 41.0f});
  input.Move(7, {32.0f, 42.0f});  // no longer down: ignored
  input.Down(9, {50.0f, 60.0f});  // finger 1 lifted this frame: not yet reused
  const std::vector<PointerSample> samples = Samples(input);
  ASSERT_EQ(samples.size(), 5u);
  EXPECT_EQ(samples[0].fingerId, 0);
  EXPECT_EQ(samples[1].fingerId, 1);
  EXPECT_EQ(samples[2].fingerId, 0);
  EXPECT_EQ(samples[2].action, PointerAction::Move);
  EXPECT_EQ(samples[3].fingerId, 1);
  EXPECT_EQ(samples[3].action, PointerAction::Up);
  EXPECT_EQ(samples[4].fingerId, 2);

  input.Clear();
  input.Down(12, {0.0f, 0.0f});
  ASSERT_EQ(input.samples().size(), 1u);
  EXPECT_EQ(input.samples()[0].fingerId, 1);
}

TEST(WebInputTest, CancellingEndsFingersWhereTheyLastWere) {
  WebInput input;
  input.Down(1, {10.0f, 10.0f});
  input.Down(2, {20.0f, 20.0f});
  input.Move(2, {25.0f, 26.0f});
  input.Cancel(1);
  EXPECT_TRUE(input.anyDown());
  input.CancelAll();  // the page was hidden
  EXPECT_FALSE(input.anyDown());
  const std::vector<PointerSample> samples = Samples(input);
  ASSERT_EQ(samples.size(), 5u);
  EXPECT_EQ(samples[3].action, PointerAction::Cancel);
  EXPECT_EQ(samples[3].fingerId, 0);
  EXPECT_EQ(samples[4].action, PointerAction::Cancel);
  EXPECT_EQ(samples[4].screenPosition, (Vector2{25.0f, 26.0f}));
}

TEST(WebInputTest, PointersBeyondTheFingerLimitWaitUntilOneLifts) {
  WebInput input;
  for (int id = 0; id < WebInput::kMaxFingers + 2; ++id) input.Down(100 + id, {0.0f, 0.0f});
  EXPECT_EQ(input.samples().size(), static_cast<size_t>(WebInput::kMaxFingers));
  input.Down(100, {1.0f, 1.0f});  // a second press of a pointer already down
  input.Move(100 + WebInput::kMaxFingers, {2.0f, 2.0f});  // never became a finger
  EXPECT_EQ(input.samples().size(), static_cast<size_t>(WebInput::kMaxFingers));
}

}  // namespace
}  // namespace zorvella
