/*
 * Turns one drawn paper into a single string of HTML holding two sheets: the problems with their
 * rules and points boxes, then the answers. PaperHtml joins the fragments that the helpers return,
 * choosing tables or numbered lines by the kind of section. Both sheets walk the same sections in
 * the same order and number problems from the same firstProblem, so an answer is found under its
 * problem's number. The style is written into the page itself, and only WritePaperHtml touches the
 * file system.
 */
#include "exams/ExamPaperHtml.h"

#include <algorithm>

#include "exams/ExamTexts.h"
#include "pages/LessonHtml.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace zorvella::exams {
namespace {

// A4 less 12 mm margins: 186 mm across, of which a みとり算 table keeps some for its row
// numbers (10 mm). A cell takes about 2 mm a character at the paper's 10 pt, plus its padding.
constexpr double kTableMillimetres = 176.0;
constexpr double kMillimetresPerCharacter = 2.0;
constexpr double kCellPaddingMillimetres = 3.0;
// The cap takes effect for cells of up to four characters: four take 4 × 2 + 3 = 11 mm, and 16 of
// them would fit. Five characters take 13 mm, and 13 fit.
constexpr int kMostColumns = 15;

// The sheet's 186 mm is A4's 210 less two margins of 12. On screen the width is 210 mm with the
// margin as padding, and border-box sizing leaves the same 186 mm inside, so lines fall alike.
// Table cells neither wrap nor grow: a number wider than its column would be cut off, which is why
// ColumnsPerTable works out the room first.
constexpr const char* kStyle =
    "@page{size:A4;margin:12mm}"
    "*{box-sizing:border-box}"
    "body{margin:0;font-family:'Noto Sans CJK JP','Noto Sans JP',sans-serif;color:#000;"
    "font-size:10pt}"
    ".sheet{width:186mm;margin:0 auto}"
    ".answers{break-before:page}"
    "header{display:flex;justify-content:space-between;align-items:flex-end;"
    "border-bottom:0.4mm solid #000;padding-bottom:2mm}"
    "h1{font-size:15pt;margin:0}h2{font-size:11pt;margin:0 0 1.5mm}"
    "p{margin:1mm 0}.small{font-size:8.5pt}"
    ".fill{display:inline-block;min-width:30mm;border-bottom:0.3mm solid #000}"
    "section{break-inside:avoid;margin-top:4mm}"
    "table{border-collapse:collapse;width:100%;table-layout:fixed;margin-bottom:2mm;"
    "font-variant-numeric:tabular-nums}"
    "th,td{border:0.3mm solid #000;padding:0.5mm 1.2mm;height:5.4mm;text-align:right;"
    "white-space:nowrap;overflow:hidden}"
    "th{font-weight:normal;background:#eee;text-align:center}"
    "col.no{width:10mm}tr.answer td{height:8mm}"
    "ol{list-style:none;margin:0;padding:0;columns:2;column-gap:8mm}"
    "li{break-inside:avoid;display:flex;align-items:flex-end;height:8mm;"
    "border-bottom:0.2mm dotted #999;font-variant-numeric:tabular-nums;white-space:nowrap}"
    "li .no{width:10mm}li .box{flex:1;border-bottom:0.3mm solid #000;margin-left:2mm;height:6mm}"
    ".key li{height:6mm}.key li .box{border:0;height:auto;text-align:right}"
    ".points{float:right;font-size:9pt}"
    "@media screen{body{background:#ddd}.sheet{background:#fff;padding:12mm;"
    "width:210mm;margin:4mm auto}}";

std::string Escape(const std::string& text) { return EscapeHtml(text); }

int CellCharacters(const SectionFormat& section) {
  const int digits = section.maxDigits;
  // Counts the widest number with a separator for each group of three after the first, and a minus
  // sign where the section subtracts. Seven digits with subtraction give 7 + 2 + 1 = 10; three
  // digits without it give 3.
  return digits + (digits - 1) / 3 + (section.subtractions ? 1 : 0);
}

// How many problems a table of this section shows side by side: as many as fit, spread evenly
// over the fewest tables.
int ColumnsPerTable(const SectionFormat& section) {
  const double cell = CellCharacters(section) * kMillimetresPerCharacter + kCellPaddingMillimetres;
  // The lower bound of one keeps the divisor below from being zero when a cell is wider than the
  // table.
  const int fit = std::clamp(static_cast<int>(kTableMillimetres / cell), 1, kMostColumns);
  // Both divisions round up. With ten problems and room for seven, this gives two tables, and the
  // next line five columns in each, rather than seven and three. The section must have at least
  // one problem, since the table count is the next divisor.
  const int tables = (section.problems + fit - 1) / fit;
  return (section.problems + tables - 1) / tables;
}

// Problems are columns on paper but HTML is written by rows, so each pass of the row loop takes
// the same row from each problem of the table. Each problem must therefore have at least
// format.rows rows.
std::string MitoriTables(const ExamSection& section, bool japanese) {
  const SectionFormat& format = *section.format;
  const int perTable = ColumnsPerTable(format);
  std::string html;
  for (int first = 0; first < format.problems; first += perTable) {
    // The last table may be narrower: ten problems at four a table come as 4, 4 and 2.
    const int last = std::min(first + perTable, format.problems);
    // Only the row-number column has a set width; under the fixed layout the problem columns share
    // the rest equally.
    html += "<table><colgroup><col class=\"no\"></colgroup><tr><th></th>";
    for (int p = first; p < last; ++p) {
      // p counts through the whole section, so numbering runs on from one table to the next.
      html += "<th>" + std::to_string(format.firstProblem + p) + "</th>";
    }
    html += "</tr>";
    for (int row = 0; row < format.rows; ++row) {
      html += "<tr><th>" + std::to_string(row + 1) + "</th>";
      for (int p = first; p < last; ++p) {
        html += "<td>" + PaperNumber(section.problems[p].rows[row]) + "</td>";
      }
      html += "</tr>";
    }
    html += std::string("<tr class=\"answer\"><th>") + (japanese ? "答" : "Ans.") + "</th>";
    for (int p = first; p < last; ++p) html += "<td></td>";
    html += "</tr></table>";
  }
  return html;
}

std::string NumberLines(const ExamSection& section) {
  // Any kind but multiplication gets the division sign, so みとり算 sections must go to MitoriTables
  // instead.
  const char* sign = section.format->kind == SectionKind::Multiplication ? " × " : " ÷ ";
  std::string html = "<ol>";
  for (size_t p = 0; p < section.problems.size(); ++p) {
    const ExamProblem& problem = section.problems[p];
    // The two rows are the operands in printing order: the number worked on, then the multiplier
    // or divisor.
    html += "<li><span class=\"no\">(" + std::to_string(section.format->firstProblem + p) +
            ")</span>" + PaperNumber(problem.rows[0]) + sign + PaperNumber(problem.rows[1]) +
            " =<span class=\"box\"></span></li>";
  }
  return html + "</ol>";
}

std::string PointsBox(const SectionFormat& section, bool japanese) {
  return std::string("<span class=\"points\">") + (japanese ? "とくてん " : "Points ") +
         "<span class=\"fill\"></span> / " + std::to_string(section.maxPoints()) + "</span>";
}

std::string Rules(const ExamFormat& format, bool japanese) {
  const std::string max = std::to_string(format.maxPoints());
  // Under the combined rule the time and pass mark belong to the paper as a whole; otherwise they
  // are read from a section.
  if (format.rule == PassRule::Combined) {
    // Whole minutes only: 1800 seconds print as 30, and odd seconds would be dropped.
    const std::string minutes = std::to_string(format.seconds / 60);
    const std::string pass = std::to_string(format.passPoints);
    return japanese ? "制限時間 " + minutes + "分　" + max + "点満点のうち " + pass +
                          "点以上で合格。どの種目から解いてもかまいません。"
                    : "Time: " + minutes + " minutes for the whole paper. " + pass + " of " + max +
                          " points pass. The sections may be worked in any order.";
  }
  // The first section speaks for all of them, so the sentence holds only while every section of
  // such a format has the same time, points and pass mark. The format must have at least one
  // section.
  const SectionFormat& section = format.sections.front();
  const std::string minutes = std::to_string(section.seconds / 60);
  const std::string each = std::to_string(section.maxPoints());
  const std::string pass = std::to_string(section.passPoints);
  return japanese ? "種目ごとに制限時間 " + minutes + "分。どの種目も " + each + "点のうち " +
                        pass + "点以上で合格です。"
                  : "Each section: " + minutes + " minutes. Every section must reach " + pass +
                        " of its " + each + " points.";
}

std::string Title(const ExamPaper& paper, bool japanese) {
  return LevelName(paper.format->level, japanese) + (japanese ? " もぎ試験" : " mock exam");
}

// Serves both sheets. The paper number stands on each, so an answer sheet can be matched to its
// problems once they are separated; the line for a name is on the problem sheet only.
std::string Heading(const ExamPaper& paper, bool japanese, bool answers) {
  const std::string number = std::to_string(paper.seed);
  std::string html = "<header><div><h1>" + Escape(Title(paper, japanese)) +
                     (answers ? (japanese ? "　答え" : ": answers") : "") + "</h1><p>" +
                     Escape(BodyName(paper.format->body, japanese)) +
                     (japanese ? "の形式による練習問題" : " format, practice paper") + "</p></div>";
  html += std::string("<div class=\"small\">") + (japanese ? "問題番号 " : "Paper no. ") + number;
  if (!answers)
    html +=
        std::string("<p>") + (japanese ? "なまえ " : "Name ") + "<span class=\"fill\"></span></p>";
  return html + "</div></header>";
}

// One list serves every kind of section, since an answer needs just its number and value. It
// reuses the box of the problem lines, and the key class takes away its border.
std::string AnswerKey(const ExamSection& section) {
  std::string html = "<ol class=\"key\">";
  for (size_t p = 0; p < section.problems.size(); ++p) {
    html += "<li><span class=\"no\">(" + std::to_string(section.format->firstProblem + p) +
            ")</span><span class=\"box\">" + PaperNumber(section.problems[p].answer) +
            "</span></li>";
  }
  return html + "</ol>";
}

}  // namespace

std::string PaperHtml(const ExamPaper& paper, bool japanese) {
  const ExamFormat& format = *paper.format;
  std::string html = std::string("<!DOCTYPE html>\n<html lang=\"") + (japanese ? "ja" : "en") +
                     "\"><head><meta charset=\"utf-8\"><title>" + Escape(Title(paper, japanese)) +
                     "</title><style>" + kStyle + "</style></head><body>\n";
  html += "<main class=\"sheet\">" + Heading(paper, japanese, false) + "<p class=\"small\">" +
          Escape(Rules(format, japanese)) + "</p>\n";
  // The index s picks the section from the paper and its name from the format, so the two must
  // list their sections in the same order.
  for (size_t s = 0; s < paper.sections.size(); ++s) {
    const ExamSection& section = paper.sections[s];
    html += "<section><h2>" + Escape(SectionName(format, static_cast<int>(s), japanese)) +
            PointsBox(*section.format, japanese) + "</h2>";
    html += section.format->kind == SectionKind::Mitori ? MitoriTables(section, japanese)
                                                        : NumberLines(section);
    html += "</section>\n";
  }
  // The answers class starts a new printed page, so the problems can be handed out without them.
  html += "</main>\n<main class=\"sheet answers\">" + Heading(paper, japanese, true);
  for (size_t s = 0; s < paper.sections.size(); ++s) {
    html += "<section><h2>" + Escape(SectionName(format, static_cast<int>(s), japanese)) + "</h2>" +
            AnswerKey(paper.sections[s]) + "</section>\n";
  }
  return html + "</main>\n</body></html>\n";
}

std::string PaperFileName(const ExamFormat& format) {
  // The seed is not part of the name, so a new paper of the same body and level goes by the same
  // name as the last.
  return "/exam-" + std::string(BodyKey(format.body)) + "-" + std::to_string(format.level) +
         ".html";
}

bool WritePaperHtml(FileSystem& files, const std::string& path, const ExamPaper& paper,
                    bool japanese, Log& log) {
  // The page is complete in memory before the file is touched. The result is tested as a condition
  // and carries the error text for the log.
  if (const FileResult written = files.ReplaceFile(path, PaperHtml(paper, japanese)); !written) {
    log.Error("exam paper: cannot write " + path + ": " + written.error);
    return false;
  }
  return true;
}

}  // namespace zorvella::exams
