/*
 * Renders the stored sittings as one HTML section. SittingsSectionHtml gets the past sittings from
 * the record and writes the heading, then either ends with a note when there are none or adds a
 * table, which Row fills one sitting at a time in the order received.
 */
#include "exams/SittingsHtml.h"

#include "exams/ExamHistory.h"
#include "exams/ExamTexts.h"
#include "exams/SittingTexts.h"
#include "pages/LessonHtml.h"
#include "platform/LocalDay.h"

namespace zorvella::exams {
namespace {

// The seven cells must stay in step with the header row in SittingsSectionHtml. Passing true to
// OutcomeText picks the parent's wording.
std::string Row(const PastSitting& sitting, bool japanese) {
  const CivilDate date = CivilDateOf(sitting.record->day);
  std::string sections;
  // The index ties a stored score to the format's section, so the record must not hold more
  // sections than the format: SectionName throws past the end. Unlike in SittingLine, points are
  // listed for sittings left halfway too.
  for (size_t s = 0; s < sitting.record->sections.size(); ++s) {
    if (s > 0) sections += japanese ? "、" : ", ";
    sections += SectionName(*sitting.format, static_cast<int>(s), japanese) + " " +
                std::to_string(sitting.record->sections[s].points);
  }
  return "<tr><td>" + std::to_string(date.year) + "/" + std::to_string(date.month) + "/" +
         std::to_string(date.day) + "</td><td>" +
         EscapeHtml(BodyName(sitting.format->body, japanese)) + "</td><td>" +
         EscapeHtml(LevelName(sitting.format->level, japanese)) + "</td><td>" +
         EscapeHtml(sections) + "</td><td>" + std::to_string(sitting.points) + "/" +
         std::to_string(sitting.format->maxPoints()) + "</td><td>" +
         ClockText(sitting.record->seconds) + "</td><td>" +
         OutcomeText(sitting.outcome, japanese, true) + "</td></tr>\n";
}

}  // namespace

std::string SittingsSectionHtml(const ExamRecord& record, bool japanese) {
  const std::vector<PastSitting> past = PastSittings(record);
  std::string html =
      std::string("<section>\n<h2>") + (japanese ? "模擬検定の記録" : "Mock exams sat") + "</h2>\n";
  // This branch closes the section itself, since the table and the closing tags after it are
  // skipped.
  if (past.empty()) {
    return html + "<p class=\"note\">" + (japanese ? "まだ受けていません。" : "None sat yet.") +
           "</p>\n</section>\n";
  }
  html += std::string("<p class=\"note\">") +
          (japanese ? "合否は各団体の基準で判定します（全珠連は種目ごと、日珠連は合計点）。"
                    : "Passed or not by each body's rule: the League every section on its own, "
                      "the Federation the total.") +
          "</p>\n<table>\n<tr><th>" + (japanese ? "日付" : "Date") + "</th><th>" +
          (japanese ? "検定" : "Exam") + "</th><th>" + (japanese ? "級" : "Level") + "</th><th>" +
          (japanese ? "種目ごとの点" : "Points by section") + "</th><th>" +
          (japanese ? "合計" : "Total") + "</th><th>" + (japanese ? "時間" : "Time") + "</th><th>" +
          (japanese ? "結果" : "Result") + "</th></tr>\n";
  for (const PastSitting& sitting : past) html += Row(sitting, japanese);
  return html + "</table>\n</section>\n";
}

}  // namespace zorvella::exams
