#pragma once

#include <string>

#include "pages/LessonContentFiles.h"

namespace zorvella {

// What each lesson teaches, in both languages, as its buttons name it; a line break marks where
// a narrow button breaks the Japanese name.
struct LessonTopic {
  const char* japanese;
  const char* english;
  // The name a header gives on one line where the button's two lines, run together, would not
  // read as one phrase; none where they do.
  const char* japaneseHeader = nullptr;

  // The Japanese name on one line, for headers.
  std::string JapaneseOnOneLine() const {
    if (japaneseHeader != nullptr) return japaneseHeader;
    std::string line = japanese;
    std::erase(line, '\n');
    return line;
  }
};

inline constexpr int kLessonCount = 14;
static_assert(LessonContentFiles::kLessons == kLessonCount,
              "every lesson the title offers has its explanation in the build");
// The title shows the lessons on pages of this many: addition and subtraction, then
// multiplication and division.
inline constexpr int kLessonsPerTitlePage = 7;

inline constexpr LessonTopic kLessonTopics[kLessonCount] = {
    {"{数|かず}の\u200b{入|い}れ{方|かた}", "Setting numbers"},
    {"たし{算|ざん}と\u200bひき{算|ざん}", "Adding and subtracting"},
    {"5の\u200b{補数|ほすう}", "Friends of 5"},
    {"2けたの\u200b5の{補数|ほすう}", "Friends of 5, two digits"},
    {"10の\u200b{補数|ほすう}", "Friends of 10"},
    {"10の\u200b{補数|ほすう}と\u200b{五珠|ごだま}", "Friends of 10 and five-bead"},
    {"くり{上|あ}がり・\nくり{下|さ}がり", "Carries and borrows"},
    {"{九九|くく}と\n{定位|ていい}", "Times tables on the rods"},
    {"かけ{算|ざん}\n2けた×1けた", "2 digits × 1 digit", "2けた×1けたの\u200bかけ{算|ざん}"},
    {"かけ{算|ざん}\n3けた×1けた", "3 digits × 1 digit", "3けた×1けたの\u200bかけ{算|ざん}"},
    {"かけ{算|ざん}\n2けた×2けた", "2 digits × 2 digits", "2けた×2けたの\u200bかけ{算|ざん}"},
    {"わり{算|ざん}\nこたえ\u200b2けた", "Dividing to 2 digits",
     "こたえが\u200b2けたの\u200bわり{算|ざん}"},
    {"わり{算|ざん}\nこたえ\u200b3けた", "Dividing to 3 digits",
     "こたえが\u200b3けたの\u200bわり{算|ざん}"},
    {"2けたで\u200bわる\nわり{算|ざん}", "Dividing by 2 digits",
     "2けたで\u200bわる\u200bわり{算|ざん}"},
};

}  // namespace zorvella
