/*
 * Words the flash-anzan ladder and the hidden-beads totals in Japanese or English, as short texts
 * for the progress screen and as an HTML section for the parent's page. Nothing is stored; each
 * call works from the records passed in. Cells and HTML both ask for a pass first and a near pass
 * second, so their verdicts match. One 0-based index serves the ladder's records and AnzanLevels()
 * alike.
 */
#include "progress/LadderProgress.h"

#include <array>

#include "pages/LessonHtml.h"
#include "problems/AnzanLadder.h"
#include "problems/AnzanLevelName.h"

namespace zorvella::ladder_progress {
namespace {

// Judged by the best score, so a weaker later test does not take a near pass away.
bool NearPassed(const AnzanLevelRecord& record) {
  return record.best >= AnzanRecord::kNearPassPoints && record.best < AnzanRecord::kPassPoints;
}

// LevelOpen looks at the flags of the ladder as a whole, so they are gathered up front.
std::array<bool, AnzanRecord::kLevels> PassedLevels(const AnzanRecord& ladder) {
  std::array<bool, AnzanRecord::kLevels> passed{};
  for (int i = 0; i < AnzanRecord::kLevels; ++i) passed[i] = ladder.Passed(i);
  return passed;
}

// The level to take next: the highest one open that is not passed yet; none when all are.
int NextLevel(const AnzanRecord& ladder) {
  const auto passed = PassedLevels(ladder);
  int next = -1;
  // Runs to the end without a break so that a higher level replaces a lower one: with 2 and 4 both
  // open and not passed, the result is 4. It stays -1 if no level qualifies.
  for (int i = 0; i < AnzanRecord::kLevels; ++i) {
    if (LevelOpen(passed, i) && !passed[i]) next = i;
  }
  return next;
}

// Only English needs a plural: 1 gives "1 test", 3 gives "3 tests".
std::string Tests(int32_t count, bool japanese) {
  if (japanese) return std::to_string(count) + "かい";
  return std::to_string(count) + (count == 1 ? " test" : " tests");
}

}  // namespace

MentalTotals MentalTotalsOf(const Progress& record) {
  MentalTotals totals;
  // Totals are 64-bit and start at 0, so a record without days gives 0 and 0.
  for (const DayProgress& day : record.days) {
    totals.problems += day.mental;
    totals.right += day.mentalRight;
  }
  return totals;
}

std::string CellName(const AnzanRecord& ladder, int level, bool japanese) {
  // at() checks the index, so a level off the ladder throws here before the unchecked lookup
  // below.
  const AnzanLevelRecord& record = ladder.levels.at(level);
  const char* mark = ladder.Passed(level) ? " ◯" : NearPassed(record) ? " △" : "";
  return anzan_text::LevelName(AnzanLevels()[level], japanese) + mark;
}

std::string CellRecord(const AnzanLevelRecord& record, bool japanese) {
  // Decided by the number of tests, not the points: one test that scored 0 reads "0 (1 test)", not
  // a dash.
  if (record.attempts == 0) return "–";
  const std::string last = std::to_string(record.last);
  if (japanese) return last + "てん " + Tests(record.attempts, true);
  return last + " (" + Tests(record.attempts, false) + ")";
}

// The Japanese text gives words with their reading in braces, while HtmlSection writes bare kanji.
std::string Note(const MentalTotals& mental, bool japanese) {
  const std::string problems = std::to_string(mental.problems);
  const std::string right = std::to_string(mental.right);
  if (japanese) {
    return "◯ {合格|ごうかく}  △ {準合格|じゅんごうかく}  てんは さいごの テスト\n"
           "みえない そろばん：" +
           problems + "{問|もん}（せいかい " + right + "）";
  }
  return "◯ passed  △ nearly passed  points: the last test\nHidden beads: " + problems +
         (mental.problems == 1 ? " problem (" : " problems (") + right + " right)";
}

std::string HtmlSection(const AnzanRecord& ladder, const Progress& record, bool japanese) {
  std::string rows;
  for (int i = 0; i < AnzanRecord::kLevels; ++i) {
    const AnzanLevelRecord& level = ladder.levels[i];
    // Untested levels get no row, so an empty `rows` further down means that no level has been
    // tested.
    if (level.attempts == 0) continue;
    const AnzanLevel& shown = AnzanLevels()[i];
    const std::string verdict = ladder.Passed(i)    ? (japanese ? "合格" : "passed")
                                : NearPassed(level) ? (japanese ? "準合格" : "nearly passed")
                                                    : (japanese ? "まだ" : "not yet");
    // The level name is escaped because it comes from the ladder's table; the other cells are
    // literals and numbers made here.
    rows += "<tr><td>" + EscapeHtml(japanese ? shown.japanese : shown.english) + "</td><td>" +
            verdict + "</td><td>" +
            (japanese ? std::to_string(level.attempts) + "回" : Tests(level.attempts, false)) +
            "</td><td>" + std::to_string(level.best) + "</td><td>" + std::to_string(level.last) +
            "</td></tr>\n";
  }
  // The first literal is wrapped in std::string because two character pointers cannot be joined
  // with +.
  std::string html = std::string("<section>\n<h2>") +
                     (japanese ? "あんざん（フラッシュ暗算）" : "Mental math (flash anzan)") +
                     "</h2>\n";
  if (rows.empty()) {
    html += std::string("<p class=\"note\">") +
            (japanese ? "まだテストを受けていません。" : "No level tested yet.") + "</p>\n";
  } else {
    // The marks in this sentence are fixed text, while the verdicts use kPassPoints and
    // kNearPassPoints. Changing those constants means changing both languages here too.
    html += std::string("<p class=\"note\">") +
            (japanese ? "10問で100点。70点から合格、50・60点は準合格です。"
                      : "Ten problems make 100 points: 70 passes, 50 and 60 nearly pass.") +
            "</p>\n<table>" +
            (japanese ? "<tr><th>級・段</th><th>結果</th><th>受けた回数</th><th>最高</th>"
                        "<th>最後</th></tr>\n"
                      : "<tr><th>Level</th><th>Result</th><th>Taken</th><th>Best</th>"
                        "<th>Last</th></tr>\n") +
            rows + "</table>\n";
  }
  const int next = NextLevel(ladder);
  // With every level passed there is no next one, and the line is left out.
  if (next >= 0) {
    const AnzanLevel& level = AnzanLevels()[next];
    html += std::string("<p>") + (japanese ? "つぎに受けるのは " : "Next to take: ") +
            EscapeHtml(japanese ? level.japanese : level.english) + "</p>\n";
  }
  // Added whether or not a level was tested, so a learner without hidden-beads work still sees "0
  // problems (0 right)".
  const MentalTotals mental = MentalTotalsOf(record);
  html += std::string("<p>") +
          (japanese ? "見えないそろばん：" + std::to_string(mental.problems) + "問（正解 " +
                          std::to_string(mental.right) + "）"
                    : "Hidden beads: " + std::to_string(mental.problems) +
                          (mental.problems == 1 ? " problem (" : " problems (") +
                          std::to_string(mental.right) + " right)") +
          "</p>\n";
  return html + "</section>\n";
}

}  // namespace zorvella::ladder_progress
