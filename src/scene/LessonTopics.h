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
    {"{数|かず}の\u200b{入|い}れ{方|かた}", "Setting numbers"},
    {"たし{算|ざん}と\u200bひき{算|ざん}", "Adding and subtracting"},
    {"5の\u200b{補数|ほすう}", "Friends of 5"},
    {"2けたの\u200b5の\u200b{補数|ほすう}", "Friends of 5, two digits"},
    {"10の\u200b{補数|ほすう}", "Friends of 10"},
    {"10の\u200b{補数|ほすう}と\u200b{五珠|ごだま}", "Friends of 10 and five-bead"},
    {"くり{上|あ}がり・\nくり{下|さ}がり", "Carries and borrows"},
};

}  // namespace zorvella
