/*
 * Checks the number conversions in compat against fixed expectations, reading text into double and
 * float and writing values as text. The written text is read back, so the second test relies on
 * both directions agreeing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/compat/CharConv.h"

namespace zorvella {
namespace {

// compat::from_chars is std::from_chars where the standard library has it and a fallback where
// it does not (the browser build); both must accept and refuse the same texts.
TEST(CompatCharConvTest, ReadsFloatsAsStdFromCharsDoes) {
  struct Case {
    std::string_view text;
    bool ok;
    double value;
    // Characters read when the text is accepted: "12px" gives 12 and stops after 2, and "0x10"
    // gives 0 and stops at the x.
    size_t consumed;
  };
  const Case cases[] = {
      {"0.1", true, 0.1, 3},  {"-2.5e3", true, -2500.0, 6}, {"7", true, 7.0, 1},
      {".5", true, 0.5, 2},   {"1e400", false, 0.0, 5},     {" 1", false, 0.0, 0},
      {"+1", false, 0.0, 0},  {"", false, 0.0, 0},          {"abc", false, 0.0, 0},
      {"0x10", true, 0.0, 1}, {"12px", true, 12.0, 2},      {"-", false, 0.0, 0},
  };
  for (const Case& c : cases) {
    double value = -1.0;
    const auto [end, error] =
        compat::from_chars(c.text.data(), c.text.data() + c.text.size(), value);
    EXPECT_EQ(error == std::errc(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
      EXPECT_EQ(static_cast<size_t>(end - c.text.data()), c.consumed) << c.text;
    }
    float single = -1.0f;
    const auto result = compat::from_chars(c.text.data(), c.text.data() + c.text.size(), single);
    // A value that fits a double but not a float must be refused here, hence the extra condition.
    EXPECT_EQ(result.ec == std::errc(), c.ok && std::isfinite(static_cast<float>(c.value)))
        << c.text;
  }
}

TEST(CompatCharConvTest, WritesTheShortestTextThatReadsBack) {
  for (const double value :
       {0.1, 1.0 / 3.0, 1e-300, 123456789.0, -0.0, std::numeric_limits<double>::max()}) {
    // The shortest form of a double needs at most 24 characters, so 64 is ample.
    char buffer[64];
    const auto [end, error] = compat::to_chars(buffer, buffer + sizeof buffer, value);
    ASSERT_EQ(error, std::errc());
    double back = 0.0;
    compat::from_chars(buffer, end, back);
    // to_chars writes no terminating zero, so the text is built from its two ends.
    EXPECT_EQ(back, value) << std::string(buffer, end);
  }
  // "0.125" needs five characters and only two are available.
  char small[2];
  EXPECT_EQ(compat::to_chars(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
  char buffer[16];
  // The overload for float matters: the same value widened to double would need many more digits
  // than "0.1".
  const auto written = compat::to_chars(buffer, buffer + sizeof buffer, 0.1f);
  EXPECT_EQ(std::string(buffer, written.ptr), "0.1");
}

}  // namespace
}  // namespace zorvella
