#include <gtest/gtest.h>

#include "progress/DayShade.h"
#include "support/Contrast.h"

namespace zorvella {
namespace {

// Every day's date and count read at 4.5:1 on its own cell, and a day of more problems is never
// paler than one of fewer.
TEST(DayShadeTest, EveryDaysInkStandsOutFromItsCellAndMoreIsDeeper) {
  float lastLuminance = 2.0f;
  for (int32_t problems = 0; problems <= 60; ++problems) {
    SCOPED_TRACE(problems);
    const DayShade shade = ShadeOfDay(problems);
    EXPECT_GE(contrast::Ratio(shade.ink, shade.fill), 4.5f);
    const float luminance = contrast::Luminance(shade.fill);
    EXPECT_LE(luminance, lastLuminance);
    lastLuminance = luminance;
  }
  EXPECT_LT(contrast::Luminance(ShadeOfDay(30).fill), contrast::Luminance(ShadeOfDay(29).fill))
      << "the full colour is reached at a full day";
  EXPECT_EQ(contrast::Luminance(ShadeOfDay(30).fill), contrast::Luminance(ShadeOfDay(60).fill));
}

}  // namespace
}  // namespace zorvella
