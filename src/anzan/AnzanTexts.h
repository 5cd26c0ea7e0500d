#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "problems/AnzanLevelName.h"

namespace zorvella {

namespace coach {
enum class BoardSight;
}

struct AnzanLevel;
struct AnzanLevelRecord;
enum class AnzanGrade;

// What the mental-arithmetic screens say, in both languages. Japanese texts carry readings over
// their kanji ("10{級|きゅう}") as the rest of the application's do.
namespace anzan_text {

// "3けた・15こ・3びょう"; "15 numbers of 3 digits in 3 s".
std::string LevelDetail(const AnzanLevel& level, bool japanese);
// The level's record: "まだ うけていません" before any test, else the best, the last and how
// many tests; "Not taken yet" / "Best 80 · last 60 · 3 tests".
std::string LevelRecord(const AnzanLevelRecord& record, bool japanese);
// The practice pace button: "はやさ ふつう" at 100 %, "ゆっくり ×1.5" slower.
std::string PaceCaption(int32_t pace, bool japanese);
// A test's points and what they mean: "70てん ごうかく！".
std::string GradeLine(int points, AnzanGrade grade, bool japanese);
// The numbers of a problem one a line, then a rule and their sum, for the column after an
// answer: "35\n72\n＝ 107" (a plain "=" in English).
std::string NumberColumn(std::span<const int32_t> numbers, bool japanese);

// Hidden beads: how much of the board shows, "そろばん：うすく みえる" / "Board: faint".
std::string SightLine(coach::BoardSight sight, bool japanese);
// The board's number at the last Answer, told under the next problem since the read-out was
// covered: "さっきの そろばん：35" / "Last board: 35".
std::string BoardSaidLine(int32_t value, bool japanese);
// The result note: how far the board faded in the drill, or what makes it fade.
std::string FurthestLine(coach::BoardSight furthest, bool japanese);

// One phrase of a reading aloud, as the captions show it and as the voice says it.
struct Reading {
  std::string caption;
  std::string speech;
};
// As classes read a sum: 「ねがいましては、35円なり、72円なり、…では？」; "Ready: 35 dollars,
// 72 dollars, … that is?".
Reading ReadingOpening(bool japanese);
Reading ReadingNumber(int32_t number, bool japanese);
Reading ReadingClosing(bool japanese);
// Said in place of the voice on a device without one.
std::string NoVoiceNotice(bool japanese);

}  // namespace anzan_text
}  // namespace zorvella
