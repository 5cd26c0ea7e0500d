#include "progress/DayShade.h"

#include <algorithm>

namespace zorvella {
namespace {

using shade::kPaper;
using shade::kPractice;
using shade::Mix;

constexpr Color kDarkInk{0.19f, 0.13f, 0.09f, 1.0f};
constexpr Color kMutedInk{0.42f, 0.36f, 0.31f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A day of this many problems or more is drawn in the full colour.
constexpr int32_t kFullDay = 30;
// The pale shades run up to this share of the full colour, the deep ones from the next.
constexpr float kPalest = 0.30f;
constexpr float kPalestDeep = 0.55f;
constexpr float kDeepest = 0.76f;

}  // namespace

Color shade::Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

DayShade ShadeOfDay(int32_t problems) {
  if (problems <= 0) return {kPaper, kMutedInk};
  constexpr int32_t kHalfDay = kFullDay / 2;
  if (problems < kHalfDay) {
    const float t = static_cast<float>(problems - 1) / static_cast<float>(kHalfDay - 1);
    return {Mix(kPaper, kPractice, kPalest + (kPalestDeep - kPalest) * t), kDarkInk};
  }
  const float t = std::min(
      1.0f, static_cast<float>(problems - kHalfDay) / static_cast<float>(kFullDay - kHalfDay));
  return {Mix(kPaper, kPractice, kDeepest + (1.0f - kDeepest) * t), kWhite};
}

}  // namespace zorvella
