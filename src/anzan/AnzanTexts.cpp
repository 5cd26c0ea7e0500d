/*
 * Builds the wording of the mental-arithmetic screens and of the reading aloud. Each function
 * depends on its arguments alone and returns a new string or Reading, with the language chosen by
 * a flag at each call. Reading keeps two forms of a phrase apart, since a caption may carry
 * digits, punctuation and kanji readings that are not meant for the voice.
 */
#include "anzan/AnzanTexts.h"

#include <numeric>
#include <string_view>

#include "coach/BoardFade.h"
#include "core/AnzanRecord.h"
#include "problems/AnzanLadder.h"
#include "problems/SpokenNumber.h"

namespace zorvella::anzan_text {
namespace {

// "1.5" for 1500 ms, "3" for 3000.
std::string Seconds(int milliseconds) {
  // Tenths are cut, not rounded, and a zero tenth is dropped: 1250 gives "1.2" and 1050 gives "1".
  std::string text = std::to_string(milliseconds / 1000);
  if (const int tenths = milliseconds % 1000 / 100; tenths != 0) {
    text += "." + std::to_string(tenths);
  }
  return text;
}

// Borrows the format of Seconds by treating 100 % as 1000 ms. A pace of 200 reads as 2, while 125
// would read as 1.2, so only steps of ten percent show exactly.
std::string Pace(int32_t pace) {
  return Seconds(pace * 10);  // 150 % reads as 1.5
}

}  // namespace

std::string LevelDetail(const AnzanLevel& level, bool japanese) {
  const std::string digits = std::to_string(level.digits);
  const std::string count = std::to_string(level.count);
  const std::string seconds = Seconds(level.milliseconds);
  if (japanese) return digits + "けた・" + count + "こ・" + seconds + "びょう";
  return count + " numbers of " + digits + (level.digits == 1 ? " digit" : " digits") + " in " +
         seconds + " s";
}

std::string LevelRecord(const AnzanLevelRecord& record, bool japanese) {
  // Comes first because best and last have nothing to tell before a test was taken.
  if (record.attempts == 0) return japanese ? "まだ うけていません" : "Not taken yet";
  const std::string best = std::to_string(record.best);
  const std::string last = std::to_string(record.last);
  const std::string tests = std::to_string(record.attempts);
  if (japanese) return "さいこう " + best + "てん・さいご " + last + "てん・" + tests + "かい";
  return "Best " + best + " · last " + last + " · " + tests +
         (record.attempts == 1 ? " test" : " tests");
}

std::string PaceCaption(int32_t pace, bool japanese) {
  // Anything at or below the fastest pace reads as normal, so the label never shows a factor under
  // 1.
  if (pace <= AnzanRecord::kFastestPace) return japanese ? "はやさ ふつう" : "Normal pace";
  return (japanese ? "ゆっくり ×" : "Slower ×") + Pace(pace);
}

std::string GradeLine(int points, AnzanGrade grade, bool japanese) {
  const std::string score = std::to_string(points);
  switch (grade) {
    case AnzanGrade::Pass:
      return japanese ? score + "てん {合格|ごうかく}！" : score + " points: passed!";
    case AnzanGrade::NearPass:
      return japanese ? score + "てん {準合格|じゅんごうかく}" : score + " points: nearly passed";
    // Leaves the switch for the return below, which also gives every path a value.
    case AnzanGrade::Fail:
      break;
  }
  return japanese ? score + "てん もういちど がんばろう" : score + " points: try again";
}

std::string NumberColumn(std::span<const int32_t> numbers, bool japanese) {
  std::string text;
  // A negative number brings its own minus sign: 35 and -12 give "35", "-12" and "= 23" on three
  // lines. With no numbers only "= 0" is left.
  for (const int32_t number : numbers) text += std::to_string(number) + "\n";
  return text + (japanese ? "＝ " : "= ") +
         std::to_string(std::accumulate(numbers.begin(), numbers.end(), 0));
}

namespace {

std::string_view SightName(coach::BoardSight sight, bool japanese) {
  switch (sight) {
    case coach::BoardSight::Faint:
      return japanese ? "うすく みえる" : "faint";
    case coach::BoardSight::FrameOnly:
      return japanese ? "わくだけ" : "frame only";
    case coach::BoardSight::Gone:
      return japanese ? "みえない" : "hidden";
    case coach::BoardSight::Full:
      break;
  }
  return japanese ? "ぜんぶ みえる" : "full";
}

}  // namespace

std::string SightLine(coach::BoardSight sight, bool japanese) {
  // The view is turned into a string first, because + does not join a string and a string_view.
  return std::string(japanese ? "そろばん：" : "Board: ") + std::string(SightName(sight, japanese));
}

std::string BoardSaidLine(int32_t value, bool japanese) {
  return (japanese ? "さっきの そろばん：" : "Last board: ") + std::to_string(value);
}

std::string FurthestLine(coach::BoardSight furthest, bool japanese) {
  // Full means the board never faded, so the line tells how to make it fade instead of naming a
  // result.
  if (furthest == coach::BoardSight::Full) {
    return japanese ? "2{問|もん} つづけて あたると、\nそろばんが うすく なります"
                    : "Two right in a row\nand the board begins to fade.";
  }
  const std::string name(SightName(furthest, japanese));
  return japanese ? "そろばんが「" + name + "」でも\nできました！"
                  : "The board faded as far as: " + name + ".";
}

Reading ReadingOpening(bool japanese) {
  if (japanese) return {"ねがいましては", "ねがいましては"};
  return {"Ready:", "Ready"};
}

Reading ReadingNumber(int32_t number, bool japanese) {
  const std::string digits = std::to_string(number);
  if (!japanese) {
    // Only exactly 1 takes the singular. Voice and caption share this text in English.
    const std::string said = digits + (number == 1 ? " dollar" : " dollars");
    return {said, said};
  }
  std::string speech = JapaneseReading(number);
  // Four yen is よえん, not よんえん.
  if (number % 10 == 4) speech.resize(speech.size() - std::string_view("ん").size());
  return {digits + "{円|えん}なり", speech + "えんなり"};
}

Reading ReadingClosing(bool japanese) {
  if (japanese) return {"では？", "では"};
  return {"That is?", "That is?"};
}

std::string NoVoiceNotice(bool japanese) {
  if (japanese) return "こえが {出|だ}せないので、じまくで {見|み}せます";
  return "This device has no voice to read aloud: the numbers are shown as captions";
}

}  // namespace zorvella::anzan_text
