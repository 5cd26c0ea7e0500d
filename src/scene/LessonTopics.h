#pragma once

#include <string>

namespace zorvella {

// What each lesson teaches, in both languages, as its buttons name it; a line break marks where
// a narrow button breaks the Japanese name.
struct LessonTopic {
  const char* japanese;
  const char* english;

  // The Japanese name on one line, for headers.
  std::string JapaneseOnOneLine() const {
    std::string line = japanese;
    std::erase(line, '\n');
    return line;
  }
};

inline constexpr int kLessonCount = 7;

inline constexpr LessonTopic kLessonTopics[kLessonCount] = {
    {"数の入れ方", "Setting numbers"},
    {"たし算とひき算", "Adding and subtracting"},
    {"5の補数", "Friends of 5"},
    {"2けたの5の補数", "Friends of 5, two digits"},
    {"10の補数", "Friends of 10"},
    {"10の補数と五珠", "Friends of 10 and the 5bead"},
    {"くり上がり・\nくり下がり", "Carries and borrows"},
};

}  // namespace zorvella
