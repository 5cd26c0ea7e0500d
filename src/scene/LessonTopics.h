#pragma once

namespace zorvella {

// What each lesson teaches, in both languages, as its buttons and headers name it.
struct LessonTopic {
  const char* japanese;
  const char* english;
};

inline constexpr int kLessonCount = 7;

inline constexpr LessonTopic kLessonTopics[kLessonCount] = {
    {"数の入れ方", "Setting numbers"},
    {"たし算とひき算", "Adding and subtracting"},
    {"5の補数", "Friends of 5"},
    {"5の補数（2けた）", "Friends of 5, two digits"},
    {"10の補数", "Friends of 10"},
    {"10の補数と五珠", "Friends of 10 and the 5bead"},
    {"くり上がり・くり下がり", "Carries and borrows"},
};

}  // namespace zorvella
