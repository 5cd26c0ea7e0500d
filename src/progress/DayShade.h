#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace zorvella {

// How a day of the progress calendar is drawn: its cell deeper for more problems, and the ink of
// its date and count chosen for that cell. The shades skip the middle band, where neither dark
// ink nor white would stand out by 4.5:1: a day goes from pale to deep at half a full day.
namespace shade {
constexpr Color kPaper{0.93f, 0.90f, 0.84f, 1.0f};     // no practice
constexpr Color kPractice{0.62f, 0.17f, 0.05f, 1.0f};  // the full colour
// From `a` at t = 0 to `b` at t = 1.
Color Mix(Color a, Color b, float t);
}  // namespace shade

struct DayShade {
  Color fill;
  Color ink;
};

// A day without practice is paper, with its date in muted ink.
DayShade ShadeOfDay(int32_t problems);

}  // namespace zorvella
