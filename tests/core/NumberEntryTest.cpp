#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/NumberEntry.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/SceneObject.h"
#include "platform/TextInput.h"

namespace zorvella {
namespace {

// An answer's entry of four digits at most, as the number pad builds one.
class NumberEntryTest : public ::testing::Test {
 protected:
  NumberEntryTest()
      : host_([this](Scene& scene) {
          SceneObject& object = scene.root().AddChild("Entry");
          input_ = &object.AddComponent<TextInput>();
          input_->size = {400, 80};
          entry_ = &object.AddComponent<NumberEntry>();
          entry_->mostDigits = 4;
          entry_->onEnter.AddListener([this] { ++entered_; });
        }) {
    host_.Step();
  }

  TextInput* input_ = nullptr;
  NumberEntry* entry_ = nullptr;
  int entered_ = 0;
  HeadlessHost host_;  // last: its builder fills the members above
};

TEST_F(NumberEntryTest, OnlyDigitsStayUpToTheMostAndEnterAnswers) {
  entry_->Focus();
  host_.TypeText("1a2-3 45");
  host_.Step();
  EXPECT_EQ(input_->text(), "1234");
  EXPECT_EQ(entry_->Value(), std::optional<int64_t>(1234));
  entry_->AddDigit(7);  // one past the most changes nothing
  entry_->DeleteDigit();
  EXPECT_EQ(input_->text(), "123");
  host_.PressEnter();
  host_.Step();
  EXPECT_EQ(entered_, 1);
}

TEST_F(NumberEntryTest, AValueTheEntryCannotHoldLeavesItEmpty) {
  const std::pair<int64_t, const char*> cases[] = {{42, "42"}, {0, "0"}, {-3, ""}, {12345, ""}};
  for (const auto& [value, shown] : cases) {
    entry_->SetValue(value);
    EXPECT_EQ(input_->text(), shown) << value;
  }
  entry_->Clear();
  EXPECT_EQ(entry_->Value(), std::nullopt);
  entry_->DeleteDigit();  // nothing to delete is no fault
  EXPECT_EQ(input_->text(), "");
}

}  // namespace
}  // namespace zorvella
