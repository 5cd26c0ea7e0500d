/*
 * Builds the report page as one string and writes it to disk with the files that go with it.
 * Html() summarises the record, takes a mastery model from it and joins the sections in page
 * order; the section helpers return finished HTML or SVG and keep no state between calls. Write()
 * puts out the answer log when it has rows, then the page, then the exam papers the page links to,
 * and gives up at a failure of either of the first two. The language and the day come in as
 * arguments, so a caller decides both.
 */
#include "progress/ProgressReport.h"

#include <algorithm>
#include <cstdio>

#include "coach/AnswerLogLines.h"
#include "coach/ProgressBook.h"
#include "coach/ProgressSummary.h"
#include "core/Misc.h"
#include "exams/ExamPaperHtml.h"
#include "exams/ExamReadiness.h"
#include "exams/ExamTexts.h"
#include "exams/SittingsHtml.h"
#include "pages/LessonContentFiles.h"
#include "pages/LessonHtml.h"
#include "platform/FileSystem.h"
#include "platform/LocalDay.h"
#include "platform/Log.h"
#include "problems/ExamOpening.h"
#include "progress/LadderProgress.h"
#include "progress/ProgressWindow.h"

namespace zorvella::ProgressReport {
namespace {

using coach::ProgressSummary;

// Goes into the page's style element as it stands, without escaping. The two color-adjust
// properties ask the browser to print colours as they are instead of lightening them, and
// break-inside keeps a section on one sheet where it fits.
constexpr const char* kStyle =
    "body{font-family:sans-serif;color:#30210f;background:#fff;margin:24px;"
    "-webkit-print-color-adjust:exact;print-color-adjust:exact}"
    "h1{color:#731c08;margin:0 0 4px}h2{color:#731c08;border-bottom:2px solid #ddc9b5;"
    "padding-bottom:4px;margin-top:28px}p.note{color:#6b5c4f}svg{max-width:100%;height:auto}"
    "section{break-inside:avoid}td,th{padding:2px 16px 2px 0;text-align:left}@media "
    "print{body{margin:0}h2{break-after:avoid}}";
// Indexed by digit count less one: entry 0 is for one digit, entry 2 for three. Times uses the
// same entry for the line, its dots and the legend.
constexpr const char* kLineColors[] = {"#9e2b0d", "#2959bf", "#217a45"};

// The format must take exactly one double, such as %.1f. Longer results are cut at 31 characters
// by snprintf, so the buffer cannot overflow.
std::string Number(double value, const char* format) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// y is the baseline of the text, and anchor tells which part of it stands at x: start, middle or
// end. Only the text is escaped; anchor and fill go straight into attributes, so pass plain
// literals for them.
std::string Text(double x, double y, const std::string& text, const char* anchor = "middle",
                 const char* fill = "#30210f", int size = 14) {
  return "<text x=\"" + Number(x, "%.1f") + "\" y=\"" + Number(y, "%.1f") + "\" text-anchor=\"" +
         anchor + "\" font-size=\"" + std::to_string(size) + "\" fill=\"" + fill + "\">" +
         EscapeHtml(text) + "</text>";
}

// Draws seven columns of 64-unit cells under a 24-unit strip for the weekday names. The viewBox is
// 7 * 64 = 448 wide, the same as the width attribute, so a unit is a pixel until the style's
// max-width shrinks the chart. The first column is headed Sunday, so calendarDays must begin on a
// Sunday.
std::string Calendar(const ProgressSummary& summary, bool japanese) {
  static constexpr const char* kWeekdaysJ[] = {"日", "月", "火", "水", "木", "金", "土"};
  static constexpr const char* kWeekdaysE[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr double kCell = 64.0, kTop = 24.0;
  std::string svg = "<svg viewBox=\"0 0 " + Number(7 * kCell, "%.0f") + " " +
                    Number(kTop + ProgressSummary::kWeeks * kCell, "%.0f") +
                    "\" width=\"448\" role=\"img\">";
  for (int day = 0; day < 7; ++day) {
    svg += Text(day * kCell + kCell / 2, 16, japanese ? kWeekdaysJ[day] : kWeekdaysE[day]);
  }
  for (int cell = 0; cell < ProgressSummary::kCalendarDays; ++cell) {
    // The remainder picks the weekday column and the quotient the week: cell 9 lies at x = 2 * 64
    // = 128 and y = 24 + 64 = 88.
    const double x = (cell % 7) * kCell, y = kTop + (cell / 7) * kCell;
    const int32_t problems = summary.calendarProblems[cell];
    // Opacity rises with the day's problems from a floor that keeps a single one visible: 1
    // problem gives 0.37, 15 give 0.675, and 30 or more give 1.
    const double strength = std::min(1.0, 0.35 + 0.65 * problems / 30.0);
    // The square is 58 wide, 3 in from each side of its cell. On a practised day the first branch
    // closes the fill attribute itself and opens fill-opacity, so the quote after the branches
    // ends whichever attribute is open.
    svg += "<rect x=\"" + Number(x + 3, "%.0f") + "\" y=\"" + Number(y + 3, "%.0f") +
           "\" width=\"58\" height=\"58\" rx=\"8\" fill=\"" +
           (problems > 0 ? "#9e2b0d\" fill-opacity=\"" + Number(strength, "%.2f") : "#ede5d6") +
           "\"/>";
    svg += Text(x + 10, y + 18, MonthDayText(summary.calendarDays[cell]), "start",
                problems > 0 ? "#fff" : "#6b5c4f", 11);
    if (problems > 0)
      svg += Text(x + kCell / 2, y + 48, std::to_string(problems), "middle", "#fff", 18);
  }
  return svg + "</svg>";
}

// The estimate and the counts stand in columns of their own, each named at the top.
std::string TechniqueHeadings(bool japanese) {
  // As wide as the group charts below it, so that 330 falls on the left edge of their bars and 650
  // on the right end of their counts.
  return "<svg viewBox=\"0 0 650 22\" width=\"650\" role=\"img\">" +
         Text(330, 16, japanese ? "身につけた見こみ" : "Likely known", "start", "#6b5c4f", 12) +
         Text(650, 16, japanese ? "正解 / 問題数" : "Right / tried", "end", "#6b5c4f", 12) +
         "</svg>\n";
}

// Each group goes through the whole technique list and keeps its own, so the rows follow the
// list's order. The bar and the percentage are the model's estimate for the day passed in, while
// the counts are plain totals from the mastery record.
std::string Techniques(const coach::MasteryModel& model, int32_t today, bool japanese) {
  std::string html = TechniqueHeadings(japanese);
  for (const coach::TechniqueGroupInfo& group :
       coach::TechniqueGroupsUpTo(LessonContentFiles::kLessons)) {
    // The rows are gathered before their svg tag is written, because its height of 30 units a row
    // is known only once they are counted: 4 techniques make 120.
    std::string rows;
    int count = 0;
    for (const coach::Technique& technique : coach::Techniques()) {
      if (technique.group != group.group) continue;
      const coach::TechniqueMastery& mastery = model.Of(technique.id);
      const double known = model.ShownOn(technique.id, today);
      const double y = count * 30.0;
      rows += Text(0, y + 19, std::string(japanese ? technique.nameJ : technique.nameE), "start",
                   "#30210f", 13);
      // A pale track of 170 units, with the filled bar drawn over it next: a known of 0.5 gives a
      // bar of 85.0. The percentage starts at 508, 8 units past the end of the track.
      rows += "<rect x=\"330\" y=\"" + Number(y + 7, "%.0f") +
              "\" width=\"170\" height=\"16\" rx=\"8\" fill=\"#ede5d6\"/>";
      rows += "<rect x=\"330\" y=\"" + Number(y + 7, "%.0f") + "\" width=\"" +
              Number(170.0 * known, "%.1f") + "\" height=\"16\" rx=\"8\" fill=\"#9e2b0d\"/>";
      rows += Text(508, y + 20, Number(100.0 * known, "%.0f") + "%", "start");
      rows += Text(650, y + 20,
                   std::to_string(mastery.right) + " / " + std::to_string(mastery.attempts), "end");
      ++count;
    }
    html += "<h3>" + (japanese ? MarkedHtml(group.nameJ) : EscapeHtml(group.nameE)) +
            (japanese ? "（レッスン" : " (lesson ") + std::to_string(group.firstLesson) +
            (japanese ? "）" : ")") + "</h3>\n<svg viewBox=\"0 0 650 " +
            std::to_string(count * 30) + "\" width=\"650\" role=\"img\">" + rows + "</svg>\n";
  }
  return html;
}

// Without any time there is no range to draw, so a note takes the chart's place. Otherwise the
// plot area spans x from 90 to 630 and y from 30 to 270, with the fastest time named at the top
// edge and the slowest at the bottom.
std::string Times(const ProgressSummary& summary, bool japanese) {
  if (!summary.anyTime) {
    return std::string("<p class=\"note\">") +
           (japanese ? "タイムアタックを全問正解したタイムはまだありません。"
                     : "No time attack run with every answer right yet.") +
           "</p>";
  }
  constexpr double kLeft = 90, kWidth = 540, kTop = 30, kHeight = 240;
  std::string svg = "<svg viewBox=\"0 0 650 320\" width=\"650\" role=\"img\">";
  svg += "<rect x=\"" + Number(kLeft, "%.0f") + "\" y=\"" + Number(kTop, "%.0f") + "\" width=\"" +
         Number(kWidth, "%.0f") + "\" height=\"" + Number(kHeight, "%.0f") +
         "\" fill=\"none\" stroke=\"#ddc9b5\"/>";
  svg += Text(kLeft - 8, kTop + 12, SecondsText(summary.fastest, japanese), "end");
  svg += Text(kLeft - 8, kTop + kHeight, SecondsText(summary.slowest, japanese), "end");
  // Each date centred under the points of its day.
  svg += Text(kLeft, kTop + kHeight + 22, MonthDayText(summary.firstDay));
  // When all the times fall on one day, a second label would only repeat the first date.
  if (summary.lastDay != summary.firstDay) {
    svg += Text(kLeft + kWidth, kTop + kHeight + 22, MonthDayText(summary.lastDay));
  }
  for (int digits = 0; digits < 3; ++digits) {
    std::string points;
    std::string dots;
    for (const ProgressSummary::BestTime& best : summary.bestTimes[digits]) {
      // The point's x and slowness are fractions of the plot area. SVG's y grows downwards, so
      // slowness needs no flip to put fast times on top: x = 0.5 with slowness = 0.25 lands at
      // 360, 90.
      const ProgressSummary::ChartPoint point = summary.PointOf(best);
      const double x = kLeft + point.x * kWidth;
      const double y = kTop + point.slowness * kHeight;
      points += Number(x, "%.1f") + "," + Number(y, "%.1f") + " ";
      dots += "<circle cx=\"" + Number(x, "%.1f") + "\" cy=\"" + Number(y, "%.1f") +
              "\" r=\"4\" fill=\"" + kLineColors[digits] + "\"/>";
    }
    // The dots come after the line so that they lie over it. A single time leaves the polyline
    // nothing to draw, and its dot alone shows it. A digit count without times gets neither, but
    // keeps its legend entry.
    if (!points.empty()) {
      svg += "<polyline fill=\"none\" stroke-width=\"3\" stroke=\"" +
             std::string(kLineColors[digits]) + "\" points=\"" + points + "\"/>" + dots;
    }
    // The three legend entries start at 90, 240 and 390, above the plot area.
    const double legend = kLeft + digits * 150;
    svg += "<circle cx=\"" + Number(legend + 6, "%.0f") + "\" cy=\"12\" r=\"6\" fill=\"" +
           kLineColors[digits] + "\"/>";
    svg += Text(legend + 18, 17,
                japanese ? std::to_string(digits + 1) + "けた"
                         : std::to_string(digits + 1) + (digits == 0 ? " digit" : " digits"),
                "start");
  }
  return svg + "</svg>";
}

// `text` as it may stand in a data: address: letters, digits and a few marks as they are,
// every other byte as %XX.
std::string PercentEncoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // A first guess of a quarter more than the text; an encoded byte takes three characters, so the
  // string may still grow beyond it.
  encoded.reserve(text.size() + text.size() / 4);
  for (const char c : text) {
    // char may be signed, and then the bytes of a Japanese letter are negative: shifted as they
    // are, they would index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') || byte == ',' || byte == '.' || byte == '-' || byte == '_' ||
        byte == '+') {
      encoded += c;
    } else {
      // The high four bits come first, then the low four: a line break, byte 10, becomes %0A. A #
      // becomes %23, since a bare one would end the data and begin a fragment.
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

std::string DateText(int32_t day) {
  const CivilDate date = CivilDateOf(day);
  return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" +
         std::to_string(date.day);
}

// Only exactly 1 takes the singular, so zero reads as "0 days".
std::string Plural(int32_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Each lesson whose test was taken: passed or not, and how many times it was taken.
std::string Tests(const std::vector<TestRecord>& tests, bool japanese) {
  if (tests.empty()) {
    return std::string("<p class=\"note\">") +
           (japanese ? "まだテストを受けていません。" : "No lesson test taken yet.") + "</p>";
  }
  std::string html = "<table>";
  html += japanese ? "<tr><th>レッスン</th><th>テスト</th><th>受けた回数</th></tr>"
                   : "<tr><th>Lesson</th><th>Test</th><th>Taken</th></tr>";
  for (const TestRecord& test : tests) {
    // A passedDay above 0 is what marks a pass, here as in SittableNow. A test taken but not
    // passed keeps its row and its number of tries.
    const std::string passed = test.passedDay > 0
                                   ? (japanese ? "合格 " : "passed ") + DateText(test.passedDay)
                                   : (japanese ? "まだ合格していません" : "not passed yet");
    html += "<tr><td>" + std::to_string(test.lesson) + "</td><td>" + passed + "</td><td>" +
            (japanese ? std::to_string(test.tried) + "回" : Plural(test.tried, "time", "times")) +
            "</td></tr>";
  }
  return html + "</table>";
}

// Whether the learner may sit a level's paper now: one with multiplication or division once the
// lessons it asks for are passed, as the exams menu opens it.
bool SittableNow(const exams::ExamFormat& format, const Progress& record) {
  // A lesson with no test record counts as not passed. Exams and Write both filter by this
  // function, so that the papers linked on the page are the ones Write draws; a different filter
  // in either would leave links without a file.
  return exams::ExamOpens(format, [&record](int lesson) {
    return std::any_of(record.tests.begin(), record.tests.end(), [lesson](const TestRecord& test) {
      return test.lesson == lesson && test.passedDay > 0;
    });
  });
}

}  // namespace

// The levels a learner can sit now, each with the estimate of passing it, a "ready" mark from
// 0.8 on, and a printable paper beside the page.
std::string Exams(const Progress& record, const coach::MasteryModel& model, bool japanese) {
  // Empty when the record gives no pace. Every estimate then stays empty too: the levels are still
  // listed, with a dash and no mark, and the note above the table says why.
  const std::optional<double> pace = exams::SecondsPerRow(record);
  std::string rows;
  for (const exams::ExamFormat& format : exams::ExamFormats()) {
    if (!SittableNow(format, record)) continue;
    const std::optional<double> estimate =
        pace ? exams::PassEstimate(format, model, *pace) : std::nullopt;
    // Compared before rounding, so with a limit of 0.8 an estimate of 0.796 prints as 80% and has
    // no mark.
    const bool ready = estimate && *estimate >= exams::kReadyEstimate;
    // substr(1) takes off the leading slash that Write needs to join the name to its folder. The
    // link is then relative to the page and holds wherever the folder is moved.
    rows += "<tr><td>" + EscapeHtml(exams::BodyName(format.body, japanese)) + "</td><td>" +
            EscapeHtml(exams::LevelName(format.level, japanese)) + "</td><td>" +
            (estimate ? Number(100.0 * *estimate, "%.0f") + "%" : "-") + "</td><td>" +
            (ready ? (japanese ? "◎ 合格できそう" : "◎ ready") : "") + "</td><td><a href=\"" +
            EscapeHtml(exams::PaperFileName(format).substr(1)) + "\">" +
            (japanese ? "問題用紙" : "paper") + "</a></td></tr>\n";
  }
  // The 80% is written out in both languages, so it must change together with
  // exams::kReadyEstimate.
  return std::string("<section>\n<h2>") + (japanese ? "検定の見こみ" : "Grade exams") +
         "</h2>\n<p class=\"note\">" +
         (japanese ? "いまの わざ と 速さ "
                     "から見た、その級に合格する見こみです。80%から「合格できそう」。"
                     "かけ算・わり算のある級は、そのレッスンのあとで加わります。"
                   : "How likely the learner is to pass each level now, from the techniques "
                     "known and the pace; from 80% on it is marked ready. Levels with "
                     "multiplication and division join after those lessons.") +
         (pace ? ""
               : (japanese ? "まだ練習がないので、見こみは出せません。"
                           : " Nothing practised yet: no estimate.")) +
         "</p>\n<table>" + rows + "</table>\n</section>\n";
}

// Only builds the text; writing it is left to Write. A null or empty answers leaves out the
// download link, and a null ladder leaves out its section.
std::string Html(const Progress& record, int32_t today, bool japanese, const AnswerLog* answers,
                 const AnzanRecord* ladder, const ExamRecord& sittings) {
  const ProgressSummary summary = coach::Summarize(record, today);
  // Built from the same record for the sake of its mastery model, which the technique and exam
  // sections share.
  const coach::ProgressBook book(record);
  const std::string dateText = DateText(today);
  const std::string title = japanese ? "Zorvella そろばんの きろく" : "Zorvella soroban progress";
  std::string html = std::string("<!DOCTYPE html>\n<html lang=\"") + (japanese ? "ja" : "en") +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + EscapeHtml(title) +
                     "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" +
                     EscapeHtml(title) + "</h1>\n<p class=\"note\">" + dateText + "</p>\n";
  // The dash avoids a division by zero when nothing was practised in these weeks. 100.0 makes the
  // division one of doubles: 45 right of 60 give 75%.
  const std::string rate =
      summary.problems > 0 ? Number(100.0 * summary.right / summary.problems, "%.0f") + "%" : "-";
  html += std::string("<section>\n<h2>") + (japanese ? "この8週間" : "The last eight weeks") +
          "</h2>\n<p>" +
          (japanese
               ? std::to_string(summary.daysPractised) + "日、" + std::to_string(summary.problems) +
                     "問（正解 " + rate + "）、" + std::to_string(summary.minutes) + "分"
               : Plural(summary.daysPractised, "day", "days") + ", " +
                     Plural(summary.problems, "problem", "problems") + " (" + rate + " right), " +
                     Plural(summary.minutes, "minute", "minutes")) +
          "</p>\n" + Calendar(summary, japanese) + "\n</section>\n";
  html += std::string("<section>\n<h2>") + (japanese ? "わざ" : "Techniques") +
          "</h2>\n<p class=\"note\">" +
          (japanese ? "バーと%は、そのわざを身につけた見こみです。右は 正解 / 問題数。"
                    : "The bar and % are how likely the technique is known; right / tried on the "
                      "right.") +
          "</p>\n" + Techniques(book.model(), today, japanese) + "</section>\n";
  html += std::string("<section>\n<h2>") + (japanese ? "レッスンのテスト" : "Lesson tests") +
          "</h2>\n" + Tests(record.tests, japanese) + "\n</section>\n";
  html += std::string("<section>\n<h2>") +
          (japanese ? "タイムアタックのベストタイム" : "Time attack best times") + "</h2>\n" +
          Times(summary, japanese) + "\n</section>\n" + Exams(record, book.model(), japanese);
  if (ladder != nullptr) html += ladder_progress::HtmlSection(*ladder, record, japanese);
  html += exams::SittingsSectionHtml(sittings, japanese);
  if (answers != nullptr && !answers->rows.empty()) {
    // The export rides in the link itself, so it downloads from a page opened anywhere: from
    // the data folder, or from a browser tab that has no folder beside it.
    html += std::string("<p class=\"note\"><a download=\"") + kAnswerLogName +
            "\" href=\"data:text/csv;charset=utf-8," + PercentEncoded(AnswerLogCsv(*answers)) +
            "\">" + (japanese ? "こたえの ログ（CSV）" : "The answer log (CSV)") + "</a></p>\n";
  }
  return html + "</body>\n</html>\n";
}

// Serves both the file beside the page and the link inside it, so the two carry the same text. The
// rows are stored as finished lines and are not quoted here; each one ends with a line break, the
// last included.
std::string AnswerLogCsv(const AnswerLog& answers) {
  std::string csv = std::string(coach::kAnswerLogHeader) + "\n";
  for (const AnswerLogRow& row : answers.rows) csv += row.line + "\n";
  return csv;
}

bool Write(FileSystem& files, const std::string& path, const Progress& record, int32_t today,
           bool japanese, Log& log, const AnswerLog& answers, const AnzanRecord* ladder,
           const ExamRecord& sittings) {
  // Decides both the file and the link: an empty log writes no csv, and Html gets a null in its
  // place.
  const bool withLog = !answers.rows.empty();
  if (withLog) {
    // The slash is kept, as kAnswerLogName has none: data/progress-report.html gives
    // data/answer-log.csv, and a bare file name gives answer-log.csv. The csv goes first, so if it
    // fails the page is not written either.
    const size_t slash = path.find_last_of('/');
    const std::string csvPath =
        (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + kAnswerLogName;
    if (const FileResult written = files.WriteOutputFile(csvPath, AnswerLogCsv(answers));
        !written) {
      log.Error("progress report: cannot write " + csvPath + ": " + written.error);
      return false;
    }
  }
  if (const FileResult written = files.WriteOutputFile(
          path, Html(record, today, japanese, withLog ? &answers : nullptr, ladder, sittings));
      !written) {
    log.Error("progress report: cannot write " + path + ": " + written.error);
    return false;
  }
  // The papers the page links to, beside it: today's paper of each level that can be sat now.
  const size_t slash = path.find_last_of('/');
  // Here the slash is dropped, because the paper names bring their own. A path without a folder
  // means the current one.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  for (const exams::ExamFormat& format : exams::ExamFormats()) {
    if (!SittableNow(format, record)) continue;
    // A day below zero is passed as 0, since the cast would turn -1 into 2^64 - 1. The return
    // value speaks for the csv and the page, not for these papers.
    exams::WritePaperHtml(files, folder + exams::PaperFileName(format),
                          exams::DrawPaper(format, static_cast<uint64_t>(std::max(today, 0))),
                          japanese, log);
  }
  return true;
}

}  // namespace zorvella::ProgressReport
