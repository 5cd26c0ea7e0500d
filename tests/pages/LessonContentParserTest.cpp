/*
 * Feeds lesson texts to the parser and checks what comes out: either a whole lesson of pages with
 * figures, worked examples and tasks, or one error with its file, line and message and no pages at
 * all. The good texts show how later lines build on earlier ones: a figure belongs to its page, an
 * example claims the figures after it, and a board line sets the rods for what follows. The table
 * of bad texts pins the rules one by one, and the last test uses a late error to prove that an
 * earlier check passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "pages/LessonContentParser.h"

namespace zorvella {
namespace {

// Three pages, the smallest lesson; `extra` goes at the end of the last page.
std::string Lesson(const std::string& extra = "") {
  // The pages obey the parser's rules so that tests can start from a text that passes: each has a
  // text, a figure and a caption for each figure. The example on page Two is a chain in which
  // every figure starts where the one before ended: 3, then +5 gives 8, then -1 gives 7, and a
  // last figure without moves shows the total.
  return "# a comment\n"
         "title Friends of 5\n"
         "\n"
         "page One\n"
         "text Count the beads at the bar.\n"
         "figure 8\n"
         "caption 8 is 3 1beads and 5bead\n"
         "page Two\n"
         "text Adding 4 to 3.\n"
         "try 3,7 Set 3, then add 4.\n"
         "example 3 + 4 five\n"
         "figure 3 : ones +5 -> 8\n"
         "caption Add the 5bead\n"
         "figure 8 : ones -1 -> 7\n"
         "caption Take away 1\n"
         "figure 7\n"
         "caption Now it is 7\n"
         "page Three\n"
         "text Two digits.\n"
         "figure 23 : tens +5, tens -2 -> 53\n"
         "caption Tens\n" +
         extra;
}

TEST(LessonContentParser, ReadsPagesFiguresExamplesAndTries) {
  const ParsedContent parsed = ParseLessonContent("content/x.txt", Lesson());
  // The streamed message is evaluated only when the assertion fails, so the error is not
  // dereferenced on a good parse, when there is none.
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  const LessonContent& content = parsed.content;
  EXPECT_EQ(content.title, "Friends of 5");
  ASSERT_EQ(content.pages.size(), 3u);
  const Page& two = content.pages[1];
  EXPECT_EQ(two.heading, "Two");
  // Comment lines and blank lines count towards line numbers: the comment, the title, a blank line
  // and the four lines of page One come before this page.
  EXPECT_EQ(two.line, 8);
  ASSERT_EQ(two.figures.size(), 3u);
  EXPECT_EQ(two.figures[0].value, 3);
  EXPECT_EQ(two.figures[0].moves, (std::vector<BeadMove>{{0, 5}}));
  EXPECT_EQ(two.figures[0].after, 8);
  EXPECT_EQ(two.figures[0].caption, "Add the 5bead");
  EXPECT_EQ(two.figures[2].moves.size(), 0u);
  ASSERT_EQ(two.examples.size(), 1u);
  EXPECT_EQ(two.examples[0].start, 3);
  EXPECT_EQ(two.examples[0].operand, 4);
  EXPECT_EQ(two.examples[0].technique, Technique::FiveComplement);
  EXPECT_EQ(two.examples[0].firstFigure, 0u);
  // The closing figure without moves is part of the example, so two moves make three figures.
  EXPECT_EQ(two.examples[0].figureCount, 3u);
  ASSERT_TRUE(two.tryIt.has_value());
  EXPECT_EQ(two.tryIt->before, std::vector<int>{3});
  EXPECT_EQ(two.tryIt->value, 7);
  EXPECT_EQ(two.tryIt->instruction, "Set 3, then add 4.");
  // Rows gives the first state and then the change to each later one: the states 3 and 7 become 3
  // and +4.
  EXPECT_EQ(two.tryIt->Rows(), (std::vector<int>{3, 4}));
  // The rod names turn into indexes, tens being rod 1, and the moves keep their written order: 23
  // + 50 - 20 is 53.
  EXPECT_EQ(content.pages[2].figures[0].moves, (std::vector<BeadMove>{{1, 5}, {1, -2}}));
}

TEST(LessonContentParser, ToleratesWindowsLineEndsAndAByteOrderMark) {
  std::string text = "\xEF\xBB\xBF" + Lesson();
  // Inserting the carriage return pushes the line feed to at + 1, so the search resumes at at + 2.
  // Resuming any earlier would find the same line feed again and never end.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
    text.insert(at, "\r");
  }
  const ParsedContent parsed = ParseLessonContent("content/x.txt", text);
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  // A carriage return left on the line would show up here as part of the heading.
  EXPECT_EQ(parsed.content.pages[0].heading, "One");
}

// Each bad file is refused whole, with the line to fix and what is wrong there.
TEST(LessonContentParser, RefusesABadFileNamingTheFileAndLine) {
  struct Case {
    std::string text;
    // 0 when the fault belongs to the file as a whole, such as a missing title.
    int line;
    // A fragment of the expected message, so the rest of the wording may change without breaking
    // the case.
    std::string says;
  };
  const std::string head = "title T\npage P\ntext t\n";
  // The expected line is where the fault lies, which is not always where reading stops: a page
  // without a figure is reported at its own 'page' line, and an example cut short at its 'example'
  // line. Without a 'board' line there are three rods, hence 0 to 999; 'board 4' allows 0 to 9999
  // on rod0 to rod3, so rod4 is refused. In the 23 x 4 case the first step, 20 x 4, rightly gives
  // 80, but stopping there falls short of 92.
  const Case cases[] = {
      {head + "picture 3\n", 4, "unknown keyword 'picture'"},
      {"title T\ntext before any page\n", 2, "before the first 'page'"},
      {"page P\n", 1, "starts with 'title"},
      {head + "figure 3\nfigure 4\ncaption c\n", 4, "no caption"},
      {head + "caption lonely\n", 4, "follows the figure"},
      {head + "figure 1000\ncaption c\n", 4, "0 to 999"},
      {head + "figure 4 : ones +1 -> 5\ncaption c\n", 4, "one-beads away from the bar"},
      {head + "figure 3 : ones -5 -> 0\ncaption c\n", 4, "already away from the bar"},
      {head + "figure 3 : ones -1, ones +1 -> 3\ncaption c\n", 4, "move twice"},
      {head + "figure 3 : ones +5 -> 9\ncaption c\n", 4, "turn 3 into 8, not 9"},
      {head + "figure 3 : sixes +1 -> 4\ncaption c\n", 4, "names its rod"},
      {head + "figure 3 : ones +6 -> 9\ncaption c\n", 4, "+1 to +5"},
      {head + "figure 3 -> 4\ncaption c\n", 4, "needs its moves"},
      {head + "figure 58 : sweep -> 8\ncaption c\n", 4, "a sweep clears the board"},
      {head + "figure 0 : sweep -> 0\ncaption c\n", 4, "empty board moves nothing"},
      {head + "example 3 * 4 five\n", 4, "a + or -"},
      {head + "example 3 + 4 fives\n", 4, "unknown technique 'fives'"},
      // The example's figures must go on from where the one before left the board...
      {head + "example 3 + 4 five\nfigure 3 : ones +5 -> 8\ncaption c\nfigure 9\ncaption c\n", 7,
       "at 8 here, but the figure shows 9"},
      // ... and reach the total.
      {head + "example 3 + 4 five\nfigure 3 : ones +5 -> 8\ncaption c\nfigure 8\ncaption c\n", 7,
       "ends at 8, but 3 + 4 is 7"},
      {head + "example 3 + 4 five\nfigure 3 : ones +5 -> 8\ncaption c\npage Q\n", 4,
       "ends without a figure of its total (7)"},
      // The technique must be the one the digit operations show.
      {head + "example 2 + 2 five\n", 4, "2 + 2 does not need 'five'"},
      {head + "example 3 + 4 direct\n", 4, "does not need 'direct'"},
      {head + "example 7 + 6 ten\n", 4, "7 + 6 does not need 'ten'"},
      {head + "example 4 + 7 ten-five\n", 4, "does not need 'ten-five'"},
      {head + "example 45 + 7 through-nine\n", 4, "does not need 'through-nine'"},
      {head + "example 112 - 15 from-five\n", 4, "does not need 'from-five'"},
      {head + "example 5 - 7 direct\n", 4, "0 to 999"},
      {head + "try 7\n", 4, "needs its text"},
      {head + "try 3,,7 a\n", 4, "whole number"},
      {head + "stack 5\n", 4, "2 to 5 rows"},
      {head + "stack 1 2 3 4 5 6\n", 4, "2 to 5 rows"},
      {head + "stack -3 5\n", 4, "taken away after the first"},
      {head + "stack 3 -5\n", 4, "total must stay 0 to 999"},
      {head + "stack 3 x\n", 4, "whole number"},
      {head + "stack 3 5\nstack 1 1\n", 5, "one 'stack' at most"},
      {head + "try 3, a\n", 4, "whole number"},
      {head + "try 7,7 Set 7.\n", 4, "repeats the state before it"},
      {head + "try 1000,7 Set it.\n", 4, "0 to 999"},
      {head + "try 2,5,2,5,2,5,2,5,2 a\n", 4, "8 states at most"},
      {head + "figure 0\ncaption c\ntry 1 a\ntry 2 b\n", 7, "one 'try' at most"},
      {"title T\ntitle U\n", 2, "title is given twice"},
      {head + "figure 0\ncaption c\npage Q\nfigure 0\ncaption c\n", 6, "has no 'text'"},
      {head + "page Q\ntext t\nfigure 0\ncaption c\n", 2, "has no 'figure'"},
      {head + "figure 0\ncaption c\n", 5, "3 to 6 pages, not 1"},
      {"# nothing but a comment\n", 0, "no 'title'"},
      // A wide board, and the figures on it.
      {head + "board 3 unit 0\n", 4, "4 to 9 rods"},
      {head + "board 10 unit 0\n", 4, "4 to 9 rods"},
      {head + "board 5 unit 5\n", 4, "0 to 4"},
      {head + "board 5 2\n", 4, "'board 6 unit 2'"},
      {head + "board 4 unit 0\nfigure 10000\ncaption c\n", 5, "0 to 9999"},
      {head + "board 4 unit 0\nfigure 0 : rod4 +1 -> 1\ncaption c\n", 5, "no rod 4"},
      {head + "board 4 unit 0\nfigure 0 : rodx +1 -> 1\ncaption c\n", 5, "names its rod"},
      {head + "board 4 unit 0\ntry 10000 a\n", 5, "0 to 9999"},
      // A multiplication or division must be one the board can work, step by step as the
      // coach plans it, on a board whose unit point is where its answer is read.
      {head + "example 23 x 0\n", 4, "23 \u00d7 0 cannot be worked"},
      {head + "example 85 / 4\n", 4, "85 \u00f7 4 cannot be worked"},
      {head + "example 23 x 4 five\n", 4, "names no technique"},
      {head + "board 4 unit 0\nexample 3 x 7\nfigure 0 : rod1 +2 -> 20\ncaption c\n"
              "figure 20\ncaption c\n",
       6, "the coach lights tens +2, ones +1"},
      {head + "board 4 unit 1\nexample 3 x 7\nfigure 0 : rod1 +2, rod0 +1 -> 21\ncaption c\n"
              "figure 21\ncaption c\n",
       6, "read at rod0, the board's unit point is rod1"},
      {head + "example 23 x 45\nfigure 0 : hundreds +1 -> 100\ncaption c\nfigure 100\ncaption c\n",
       5, "takes 4 rods, the board has 3"},
      {head + "board 5 unit 2\nexample 84 / 4\nfigure 80\ncaption c\n", 6,
       "the board stands at 84 here, but the figure shows 80"},
      {head + "board 4 unit 0\nexample 23 x 4\nfigure 0 : tens +5, tens +3 -> 80\ncaption c\n"
              "figure 80\ncaption c\n",
       8, "it ends at 80, but its work ends at 92"},
      {head + "board 4 unit 0\nexample 3 x 7\nfigure 0 : tens +2, ones +1 -> 21\ncaption c\n"
              "figure 21 : ones +1 -> 22\ncaption c\nfigure 22\ncaption c\n",
       10, "1 step, a figure for each"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedContent parsed = ParseLessonContent("content/bad.en.txt", c.text);
    // Must stop the test on failure, because the lines below dereference the error.
    ASSERT_FALSE(parsed.ok());
    // Holds even when good pages were read before the fault, so a caller cannot show half a
    // lesson.
    EXPECT_TRUE(parsed.content.pages.empty());
    EXPECT_EQ(parsed.error->file, "content/bad.en.txt");
    EXPECT_EQ(parsed.error->line, c.line);
    EXPECT_NE(parsed.error->message.find(c.says), std::string::npos) << parsed.error->message;
    const std::string where =
        c.line > 0 ? "content/bad.en.txt:" + std::to_string(c.line) + ": " : "content/bad.en.txt: ";
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(parsed.error->Describe().rfind(where, 0), 0u) << parsed.error->Describe();
  }
}

// A division worked on a wide board: the dividend set with its units on rod 0, each quotient
// digit put and each product taken away in its own figure, the quotient read at rod 2. A pair of
// moves the learner may make either way may be drawn either way.
TEST(LessonContentParser, ReadsAWorkedDivisionOnAWideBoard) {
  // The quotient's units stand on rod 2 and its tens on rod 3. Putting 2 on rod 3 turns 84 into
  // 2084, and taking 2 x 4 from the tens leaves 2004; putting 1 on rod 2 gives 2104, and taking 1
  // x 4 from the ones leaves 2100, read from rod 2 as 21. Pages Q and R are there to reach the
  // minimum of three pages.
  const std::string text =
      "title T\nboard 5 unit 2\npage P\ntext t\n"
      "example 84 / 4\n"
      "figure 84 : rod3 +2 -> 2084\ncaption c\n"
      "figure 2084 : tens -3, tens -5 -> 2004\ncaption c\n"
      "figure 2004 : hundreds +1 -> 2104\ncaption c\n"
      "figure 2104 : ones -4 -> 2100\ncaption c\n"
      "figure 2100\ncaption c\n"
      "page Q\ntext t\nfigure 0\ncaption c\npage R\ntext t\ntry 84,2084 Set it.\n"
      "figure 2084\ncaption c\n";
  const ParsedContent parsed = ParseLessonContent("content/x.txt", text);
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  const Page& page = parsed.content.pages[0];
  ASSERT_EQ(page.figures.size(), 5u);
  EXPECT_EQ(page.figures[0].rods, 5);
  EXPECT_EQ(page.figures[0].unitRod, 2);
  EXPECT_EQ(page.figures[0].moves, (std::vector<BeadMove>{{3, 2}}));
  ASSERT_EQ(page.examples.size(), 1u);
  const WorkedExample& example = page.examples[0];
  EXPECT_EQ(example.product,
            (LessonProblem::ProductProblem{LessonProblem::Operation::Divide, 84, 4}));
  EXPECT_EQ(example.start, 84);
  // For a product or a division, start and operand describe the board and not the problem: the
  // operand is the whole change, 2100 - 84 = 2016, while the divisor 4 is kept in product.
  EXPECT_EQ(example.start + example.operand, 2100);
  EXPECT_EQ(example.figureCount, 5u);
  // The board holds for the pages after it.
  EXPECT_EQ(parsed.content.pages[1].figures[0].rods, 5);
  // The last state is the value. 2084 is accepted because five rods are in force here too; on
  // three rods it would be out of range.
  EXPECT_EQ(parsed.content.pages[2].tryIt->value, 2084);
}

// The technique names what the beads force. 3 + 4 is 'five' because only one one-bead is still
// away from the bar, so 4 is made as +5 - 1. 35 + 17 is 'onto-four' because after the 10 the tens
// rod shows 4, and the carry from 5 + 7 must bring in its five-bead.
TEST(LessonContentParser, AcceptsEachTechniqueWhereTheRowNeedsIt) {
  // One example per technique, as the lessons' practice problems flag them.
  const std::string examples[] = {
      "2 + 2 direct",      "3 + 4 five",
      "6 - 3 five",        "7 + 5 ten",
      "13 - 4 ten",        "6 + 7 ten-five",
      "13 - 6 ten-five",   "85 + 15 through-nine",
      "35 + 17 onto-four", "112 - 15 through-zero",
      "63 - 15 from-five", "99 + 1 through-nine",
  };
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    const ParsedContent parsed =
        ParseLessonContent("content/x.txt", "title T\npage P\ntext t\nexample " + example + "\n");
    // The example itself is fine; the file stops later for want of its figures.
    ASSERT_FALSE(parsed.ok());
    // A wrong technique is refused at the example line with a "does not need" message, so getting
    // as far as the complaint about missing figures proves that the technique was accepted.
    EXPECT_NE(parsed.error->message.find("ends without a figure"), std::string::npos)
        << parsed.error->Describe();
  }
}

}  // namespace
}  // namespace zorvella
