/*
 * Checks the printable exam paper, from the formatting of single numbers and section names up to
 * the whole HTML page. The page test draws one paper, renders it in both languages and cuts the
 * text where the answer sheet begins. It then compares the question half with the rows of the
 * drawn problems, and the answer half with their answers in order. The expected numbers go through
 * PaperNumber, whose own format is pinned down by the first test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exams/ExamPaperHtml.h"
#include "exams/ExamTexts.h"

namespace zorvella::exams {
namespace {

TEST(PaperNumber, GroupsThousandsAndMarksRowsTakenAway) {
  const struct {
    int64_t value;
    const char* printed;
  } cases[] = {{7, "7"},        {-45, "−45"},          {999, "999"},
               {1000, "1,000"}, {-123456, "−123,456"}, {9876543, "9,876,543"}};
  for (const auto& c : cases) EXPECT_EQ(PaperNumber(c.value), c.printed) << c.value;
}

TEST(SectionName, LettersTwoColumnSectionsAndNumbersTheMentalGroups) {
  const ExamFormat& league = *FindExamFormat(ExamBody::League, 10);
  // A letter is added where a paper has two sections of the same kind. The federation paper below
  // has one みとり算 section, so its name stays plain.
  EXPECT_EQ(SectionName(league, 0, true), "見取算A");
  EXPECT_EQ(SectionName(league, 1, false), "Adding a column B");
  const ExamFormat& federation = *FindExamFormat(ExamBody::Federation, 8);
  EXPECT_EQ(SectionName(federation, 0, true), "見取算");
  EXPECT_EQ(SectionName(federation, 2, true), "わり算");
  // The mental paper's sections are told apart by their question numbers, which run on through the
  // paper: the second group starts at 16, after the first fifteen.
  EXPECT_EQ(SectionName(*FindExamFormat(ExamBody::FederationMental, 7), 1, true),
            "みとり暗算 16–30");
}

// The questions come first and the answers only on the sheet after them, each problem once.
TEST(PaperHtml, PrintsEveryRowOnTheQuestionsAndEveryAnswerOnTheSheetOnly) {
  // The seed 9 is also the paper number that the page must print, checked at the end of the loop.
  const ExamPaper paper = DrawPaper(*FindExamFormat(ExamBody::Federation, 8), 9);
  for (const bool japanese : {true, false}) {
    const std::string html = PaperHtml(paper, japanese);
    const size_t sheet = html.find("<main class=\"sheet answers\">");
    ASSERT_NE(sheet, std::string::npos);
    const std::string questions = html.substr(0, sheet);
    const std::string answers = html.substr(sheet);
    // Every みとり算 row in a cell of its own, and every product and quotient on its line.
    std::multiset<std::string> cells;
    for (size_t from = questions.find("<td>"); from != std::string::npos;
         from = questions.find("<td>", from + 1)) {
      // Skips the four characters of the opening tag. With the tag at 10 and the closing tag at
      // 16, the cell is the 16 - 10 - 4 = 2 characters from 14.
      cells.insert(questions.substr(from + 4, questions.find("</td>", from) - from - 4));
    }
    // A multiset, because the same number can occur in several rows: a row printed twice or left
    // out changes the count and fails the comparison.
    std::multiset<std::string> rows;
    for (const ExamSection& section : paper.sections) {
      for (const ExamProblem& problem : section.problems) {
        if (problem.kind == SectionKind::Mitori) {
          for (const int64_t row : problem.rows) rows.insert(PaperNumber(row));
          // Each みとり算 problem also has one empty cell, where the child writes the answer.
          rows.insert("");
        } else {
          const char* sign = problem.kind == SectionKind::Multiplication ? " × " : " ÷ ";
          EXPECT_NE(questions.find(PaperNumber(problem.rows[0]) + sign +
                                   PaperNumber(problem.rows[1]) + " ="),
                    std::string::npos);
        }
      }
    }
    EXPECT_EQ(cells, rows);
    // The search position carries over from section to section. Problem numbers start again at (1)
    // in each, so searching from the last match holds the answers to the paper's order.
    size_t at = 0;
    for (const ExamSection& section : paper.sections) {
      for (size_t p = 0; p < section.problems.size(); ++p) {
        // The closing "<" makes the whole number match, so an expected 12 is not found in a
        // printed 123.
        const std::string entry = "(" + std::to_string(p + 1) + ")</span><span class=\"box\">" +
                                  PaperNumber(section.problems[p].answer) + "<";
        at = answers.find(entry, at);
        ASSERT_NE(at, std::string::npos) << entry;
      }
    }
    const auto count = [&](const std::string& what) {
      size_t n = 0;
      for (size_t from = questions.find(what); from != std::string::npos;
           from = questions.find(what, from + 1)) {
        ++n;
      }
      return n;
    };
    // The first pattern is a box closed at once, the second is a box with or without content.
    // Equal counts mean that no box on the question sheet is filled in.
    EXPECT_EQ(count("class=\"box\"></span>"), count("class=\"box\""))
        << "every box of the questions is left for the child";
    EXPECT_NE(html.find(japanese ? "問題番号 9" : "Paper no. 9"), std::string::npos);
  }
}

}  // namespace
}  // namespace zorvella::exams
