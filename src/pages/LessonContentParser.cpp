/*
 * Reads a lesson's text line by line into a LessonContent, checking each line against what came
 * before it. ParseLessonContent feeds the lines to one Parser, which remembers the current board
 * and whether an example is still open, while the Parse functions turn the rest of a line into one
 * figure, example, stack or board. A page is checked as a whole only when the next page starts or
 * Finish runs. The first fault throws a Stop, which ParseLessonContent turns into the result's
 * error.
 */
#include "pages/LessonContentParser.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "coach/ProductPlan.h"
#include "pages/FigureBeads.h"
#include "pages/ProductExampleCheck.h"
#include "pages/TechniqueCheck.h"

namespace zorvella {
namespace {

constexpr int kMinPages = 3;
constexpr int kMaxPages = 6;

// Read in both directions by TechniqueKeyword and TechniqueFromKeyword, and listed in the error
// for an unknown technique. A new Technique needs an entry here and a larger array size.
constexpr std::array<std::pair<Technique, std::string_view>, 8> kTechniques{{
    {Technique::Direct, "direct"},
    {Technique::FiveComplement, "five"},
    {Technique::TenComplement, "ten"},
    {Technique::TenWithFive, "ten-five"},
    {Technique::ThroughNine, "through-nine"},
    {Technique::OntoFour, "onto-four"},
    {Technique::ThroughZero, "through-zero"},
    {Technique::FromFive, "from-five"},
}};

// The index is the rod's number, so "ones" is rod 0, the rightmost.
constexpr std::array<std::string_view, FigureBeads::kRods> kRodNames{"ones", "tens", "hundreds"};

// Thrown inside the parser only, to stop at the first error with its line.
struct Stop {
  // 0 stands for the whole file; ContentError takes the number over unchanged.
  int line;
  std::string message;
};

// Strips spaces and tabs only; Parser::Line removes a carriage return before it calls this. The
// result is a view into the same text and lives no longer than that text does.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Splits off the first word: "figure 3 : ..." gives "figure" and "3 : ...".
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
  // A leading blank would make the first word empty, so callers pass trimmed text or the rest of
  // an earlier split, which is trimmed below.
  const auto space = text.find_first_of(" \t");
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), Trim(text.substr(space))};
}

int ParseInt(std::string_view text, int line, std::string_view what) {
  text = Trim(text);
  // std::from_chars accepts a minus but no plus, so the plus of an amount such as "+5" is dropped
  // first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // Comparing last with end refuses trailing characters, as in "5x". A number too large for an int
  // arrives here as an error from from_chars.
  if (text.empty() || error != std::errc() || last != end) {
    throw Stop{line,
               std::string(what) + " must be a whole number, not '" + std::string(text) + "'"};
  }
  return value;
}

// A value the board of `rods` rods can show.
int ParseValue(std::string_view text, int line, int rods = FigureBeads::kRods) {
  const int value = ParseInt(text, line, "a value");
  if (value < 0 || value > FigureBeads::MaxValue(rods)) {
    throw Stop{line, "a value must be 0 to " + std::to_string(FigureBeads::MaxValue(rods))};
  }
  return value;
}

// The board the figures after a "board" line stand on.
struct Board {
  int rods = FigureBeads::kRods;
  int unitRod = 0;
};

// "6 unit 2": a wide board of 6 rods, its unit point on rod 2 (rod 0 the rightmost).
Board ParseBoard(std::string_view text, int line) {
  const auto [rods, rest] = FirstWord(text);
  const auto [unit, rod] = FirstWord(rest);
  // A line that breaks off early, such as "board 6", leaves unit empty and is refused here with
  // the full form in the message.
  if (unit != "unit") throw Stop{line, "a board reads 'board 6 unit 2': its rods and its unit rod"};
  Board board{ParseInt(rods, line, "a board's rods"), ParseInt(rod, line, "the unit rod")};
  if (board.rods <= FigureBeads::kRods || board.rods > FigureBeads::kMaxRods) {
    throw Stop{line, "a wide board has " + std::to_string(FigureBeads::kRods + 1) + " to " +
                         std::to_string(FigureBeads::kMaxRods) + " rods"};
  }
  if (board.unitRod < 0 || board.unitRod >= board.rods) {
    throw Stop{line, "the unit rod is one of the board's, 0 to " + std::to_string(board.rods - 1)};
  }
  return board;
}

// "3 5 -2": two to five rows, each within a figure's values, never below 0 on the way.
std::vector<int> ParseStack(std::string_view text, int line) {
  std::vector<int> rows;
  int total = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const auto [word, after] = FirstWord(rest);
    const int row = ParseInt(word, line, "a row");
    // Each row is bounded before it is added, which keeps a huge number from overflowing the
    // total.
    if (row < -FigureBeads::kMaxValue || row > FigureBeads::kMaxValue ||
        (rows.empty() && row < 0)) {
      throw Stop{line, "a row must be 0 to " + std::to_string(FigureBeads::kMaxValue) +
                           ", taken away after the first"};
    }
    total += row;
    // Checked after each row and not just at the end: "3 5 -2" runs 3, 8, 6 and passes, while "3
    // -5 4" stops at -2 although it would end at 2.
    if (total < 0 || total > FigureBeads::kMaxValue) {
      throw Stop{line, "the rows' total must stay 0 to " + std::to_string(FigureBeads::kMaxValue)};
    }
    rows.push_back(row);
    rest = after;
  }
  if (rows.size() < 2 || rows.size() > 5) throw Stop{line, "a stack has 2 to 5 rows"};
  return rows;
}

// Reads one move, so "tens -1" gives rod 1 and amount -1. An amount of 5 is the five-bead and 1 to
// 4 are one-beads, the same form the sweep in ParseFigure builds. Only the wording is checked
// here; ParseFigure then plays the moves on the figure's value.
BeadMove ParseMove(std::string_view text, int line) {
  const auto [rodName, amount] = FirstWord(Trim(text));
  BeadMove move;
  // -1 means that no rod has been recognised yet. Both spellings, the names and "rod0", are tried
  // before it is refused.
  move.rod = -1;
  for (size_t r = 0; r < kRodNames.size(); ++r) {
    if (rodName == kRodNames[r]) move.rod = static_cast<int>(r);
  }
  // A wide board's rods are counted from the right: rod0 is the rightmost.
  if (rodName.size() == 4 && rodName.substr(0, 3) == "rod" && rodName[3] >= '0' &&
      rodName[3] <= '9') {
    move.rod = rodName[3] - '0';
  }
  if (move.rod < 0) {
    throw Stop{line, "a move names its rod (ones, tens, hundreds, or rod0 to rod8), not '" +
                         std::string(rodName) + "'"};
  }
  move.amount = ParseInt(amount, line, "a move's amount");
  if (move.amount == 0 || move.amount < -5 || move.amount > 5) {
    throw Stop{line, "a move is +1 to +5 or -1 to -5 beads, not '" + std::string(amount) + "'"};
  }
  return move;
}

// "3 : ones +5, ones -1 -> 7" or "7", on `board`.
Figure ParseFigure(std::string_view text, int line, const Board& board) {
  Figure figure;
  figure.line = line;
  figure.rods = board.rods;
  figure.unitRod = board.unitRod;
  // The colon decides the form. Without one the board stands still: value and after are equal and
  // moves stays empty, which is also how Parser knows that a figure closes an open example.
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) {
    if (text.find("->") != std::string_view::npos) {
      throw Stop{line, "a figure with a result needs its moves: 'figure 3 : ones +5 -> 8'"};
    }
    figure.value = figure.after = ParseValue(text, line, board.rods);
    return figure;
  }
  figure.value = ParseValue(text.substr(0, colon), line, board.rods);
  std::string_view rest = text.substr(colon + 1);
  const auto arrow = rest.find("->");
  if (arrow == std::string_view::npos) {
    throw Stop{line, "a figure with moves ends with its result: '... -> 8'"};
  }
  // The stated result is kept and compared with what the moves give, so a slip in either one stops
  // the file.
  figure.after = ParseValue(rest.substr(arrow + 2), line, board.rods);
  std::string_view moves = rest.substr(0, arrow);
  if (Trim(moves) == "sweep") {
    // Every bead against the bar goes away from it at once.
    figure.sweep = true;
    const FigureBeads beads = FigureBeads::OfValue(figure.value, board.rods, board.unitRod);
    // From the leftmost rod to the rightmost, the five-bead before the one-beads: 27 on the small
    // board gives {1, -2}, {0, -5}, {0, -2}.
    for (int r = board.rods - 1; r >= 0; --r) {
      if (beads.rod(r).five) figure.moves.push_back({r, -5});
      if (beads.rod(r).ones > 0) figure.moves.push_back({r, -beads.rod(r).ones});
    }
    // A sweep returns without the Mark check further down. Its moves are built from the beads at
    // the bar, so 0 is the one result it can have.
    if (figure.after != 0) throw Stop{line, "a sweep clears the board: '... : sweep -> 0'"};
    if (figure.moves.empty()) throw Stop{line, "a sweep of an empty board moves nothing"};
    return figure;
  }
  while (true) {
    const auto comma = moves.find(',');
    // With no comma left, substr takes the whole rest, so the last move needs no case of its own.
    // An empty list or a trailing comma reaches ParseMove as blank text and is refused there.
    figure.moves.push_back(ParseMove(moves.substr(0, comma), line));
    if (comma == std::string_view::npos) break;
    moves.remove_prefix(comma + 1);
  }
  // The moves are played in order from the figure's value: "3 : ones +5, ones -1 -> 7" goes 3, 8,
  // 7.
  const FigureBeads::Marked marked = FigureBeads::Mark(figure);
  if (marked.error) throw Stop{line, "impossible move: " + *marked.error};
  if (marked.after != figure.after) {
    throw Stop{line, "these moves turn " + std::to_string(figure.value) + " into " +
                         std::to_string(marked.after) + ", not " + std::to_string(figure.after)};
  }
  return figure;
}

// "23 x 4", "84 / 4": worked from the board the plan starts at to the one it ends at.
WorkedExample ParseProductExample(std::string_view left, bool multiply, std::string_view right,
                                  int line) {
  WorkedExample example;
  example.line = line;
  const auto [rightNumber, extra] = FirstWord(right);
  if (!extra.empty()) throw Stop{line, "a multiplication or division names no technique"};
  example.product = LessonProblem::ProductProblem{
      multiply ? LessonProblem::Operation::Multiply : LessonProblem::Operation::Divide,
      ParseInt(left, line, "an example's number"),
      ParseInt(rightNumber, line, "an example's number")};
  coach::ProductPlan plan;
  // The planner decides whether the calculation can be worked on the board and also gives the
  // boards at its two ends.
  if (!coach::ProductPlanner::Plan(*example.product, plan)) {
    throw Stop{line, DescribeProduct(*example.product) +
                         " cannot be worked on the board (numbers above 0, no remainder)"};
  }
  // Here operand is the difference between the last board and the first, not the second number of
  // the calculation. That way start + operand is still the board the example ends at, as
  // UnfinishedExample prints it.
  example.start = plan.start;
  example.operand = plan.end - plan.start;
  return example;
}

// "3 + 4 five", "13 - 6 ten-five", or a multiplication or division.
WorkedExample ParseExample(std::string_view text, int line) {
  WorkedExample example;
  example.line = line;
  // "13 - 6 ten-five" splits into 13, -, 6 and ten-five. A product is handed on with everything
  // right of its sign, so that a technique word left after the number can be refused there.
  const auto [start, rest] = FirstWord(text);
  const auto [sign, rest2] = FirstWord(rest);
  const auto [operand, keyword] = FirstWord(rest2);
  if (sign == "x" || sign == "/") return ParseProductExample(start, sign == "x", rest2, line);
  if (sign != "+" && sign != "-") {
    throw Stop{line,
               "an example reads 'example 3 + 4 five' (a + or - between the numbers), or "
               "'example 23 x 4', 'example 84 / 4'"};
  }
  // Without a rod count the small board's limit applies, even after a "board" line; the total
  // below is held to the same range.
  example.start = ParseValue(start, line);
  const int amount = ParseInt(operand, line, "an example's operand");
  // The sign comes from the word between the numbers, so the operand itself must be positive and
  // "3 + -4" is refused.
  if (amount <= 0) throw Stop{line, "an example adds or takes away a number above 0"};
  example.operand = sign == "+" ? amount : -amount;
  const int total = example.start + example.operand;
  if (total < 0 || total > FigureBeads::kMaxValue) {
    throw Stop{line, "an example's total must be 0 to " + std::to_string(FigureBeads::kMaxValue)};
  }
  const auto technique = TechniqueFromKeyword(keyword);
  if (!technique) {
    std::string known;
    for (const auto& [t, word] : kTechniques)
      known += (known.empty() ? "" : ", ") + std::string(word);
    throw Stop{line, "unknown technique '" + std::string(keyword) + "' (one of " + known + ")"};
  }
  example.technique = *technique;
  // This comes last because the check is given the whole example, with start, operand and
  // technique filled in.
  if (auto wrong = CheckTechnique(example)) throw Stop{line, *wrong};
  return example;
}

// Fills the caller's content one line at a time. Line has to be called in file order and Finish
// once after the last line, since the last page is checked only there. Once a Stop has been thrown
// the content may hold a half-read page and must be dropped.
class Parser {
 public:
  explicit Parser(LessonContent& content) : content_(content) {}

  void Line(std::string_view raw, int line) {
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string_view text = Trim(raw);
    // A '#' marks a comment only at the start of a line; further on it belongs to the text.
    if (text.empty() || text.front() == '#') return;
    const auto [keyword, rest] = FirstWord(text);
    if (keyword == "title") {
      // An empty title means "not given yet". That works because Required refuses to store an
      // empty one.
      if (!content_.title.empty()) throw Stop{line, "the title is given twice"};
      content_.title = Required(rest, line, "title");
      return;
    }
    if (keyword == "board") {
      // The board holds for the rest of the file or until the next "board" line; a new page does
      // not reset it. This branch stands above the check for a first page, so the line may also
      // come before one.
      board_ = ParseBoard(Required(rest, line, "board"), line);
      return;
    }
    if (keyword == "page") {
      // ClosePage looks at the last page in the list, so it must run before the new page is added.
      ClosePage();
      if (content_.title.empty()) throw Stop{line, "the file starts with 'title ...'"};
      content_.pages.emplace_back();
      content_.pages.back().heading = Required(rest, line, "page");
      content_.pages.back().line = line;
      return;
    }
    if (content_.pages.empty()) {
      throw Stop{line, "'" + std::string(keyword) + "' before the first 'page'"};
    }
    Page& page = content_.pages.back();
    if (keyword == "text") {
      page.paragraphs.push_back(Required(rest, line, "text"));
    } else if (keyword == "figure") {
      // The caption of the figure before this one is due by now. A page's last figure has no
      // successor and is checked in ClosePage.
      CheckCaptioned(page);
      page.figures.push_back(ParseFigure(Required(rest, line, "figure"), line, board_));
      // The figure without moves shows the total and belongs to the example, so it is counted
      // before the example is closed. An example 3 + 4 with a figure from 3 to 7 and a still
      // figure of 7 ends with figureCount 2.
      if (openExample_) ++page.examples.back().figureCount;
      if (openExample_ && page.figures.back().moves.empty()) openExample_ = false;
    } else if (keyword == "caption") {
      if (page.figures.empty() || !page.figures.back().caption.empty()) {
        throw Stop{line, "a caption follows the figure it belongs to"};
      }
      page.figures.back().caption = Required(rest, line, "caption");
    } else if (keyword == "example") {
      if (openExample_) UnfinishedExample(page.examples.back());
      page.examples.push_back(ParseExample(rest, line));
      // The index the next figure will get: after two earlier figures the example starts at 2. An
      // index stays valid while the vector grows, where a pointer would not.
      page.examples.back().firstFigure = page.figures.size();
      openExample_ = true;
    } else if (keyword == "stack") {
      if (!page.stack.empty()) throw Stop{line, "a page has one 'stack' at most"};
      page.stack = ParseStack(Required(rest, line, "stack"), line);
    } else if (keyword == "try") {
      if (page.tryIt) throw Stop{line, "a page has one 'try' at most"};
      const auto [values, instruction] = FirstWord(rest);
      TryIt tryIt{{}, 0, Required(instruction, line, "try 7"), line, board_.unitRod};
      // "58,0": the states the board goes through, the one the tick waits for last.
      for (size_t at = 0;;) {
        const size_t comma = values.find(',', at);
        // Without another comma, comma - at is a huge count that substr cuts down to what is left.
        // For "58,0" the first round stores 58 in before and the second makes 0 the value. The
        // list ends at the first blank, so it cannot hold any.
        const int value = ParseValue(values.substr(at, comma - at), line, board_.rods);
        // -1 is no board value, so the first state never counts as a repeat, not even 0. A real
        // repeat would become a row of 0 in TryIt::Rows.
        const int previous = tryIt.before.empty() ? -1 : tryIt.before.back();
        if (value == previous) throw Stop{line, "a try state repeats the state before it"};
        // before holds the states already stored, so the one at hand is number size + 1. A comma
        // after the eighth announces a ninth.
        if (tryIt.before.size() + 1 == TryIt::kMaxStates && comma != std::string_view::npos)
          throw Stop{line, "a try has " + std::to_string(TryIt::kMaxStates) + " states at most"};
        if (comma == std::string_view::npos) {
          tryIt.value = value;
          break;
        }
        tryIt.before.push_back(value);
        at = comma + 1;
      }
      page.tryIt = std::move(tryIt);
    } else {
      throw Stop{line, "unknown keyword '" + std::string(keyword) +
                           "' (title, board, page, text, figure, caption, example, stack, try)"};
    }
  }

  void Finish(int lastLine) {
    if (content_.title.empty()) throw Stop{0, "the file has no 'title'"};
    // Does for the last page what the next "page" line does for the earlier ones.
    ClosePage();
    const int pages = static_cast<int>(content_.pages.size());
    if (pages < kMinPages || pages > kMaxPages) {
      throw Stop{lastLine, "a lesson has " + std::to_string(kMinPages) + " to " +
                               std::to_string(kMaxPages) + " pages, not " + std::to_string(pages)};
    }
  }

 private:
  static std::string Required(std::string_view rest, int line, std::string_view keyword) {
    if (rest.empty()) throw Stop{line, "'" + std::string(keyword) + "' needs its text"};
    return std::string(rest);
  }

  static void CheckCaptioned(const Page& page) {
    if (!page.figures.empty() && page.figures.back().caption.empty()) {
      throw Stop{page.figures.back().line, "the figure has no caption"};
    }
  }

  // An example ends at its first figure without moves: the total.
  [[noreturn]] static void UnfinishedExample(const WorkedExample& example) {
    throw Stop{example.line, "the example of line " + std::to_string(example.line) +
                                 " ends without a figure of its total (" +
                                 std::to_string(example.start + example.operand) + ")"};
  }

  // Checks the page that is ending. The chains come last: by then no example is open, so each
  // figureCount is final and can be used to index the figures. An open example throws here, so
  // openExample_ is never carried over to the next page.
  void ClosePage() {
    if (content_.pages.empty()) return;
    Page& page = content_.pages.back();
    if (openExample_) UnfinishedExample(page.examples.back());
    CheckCaptioned(page);
    if (page.paragraphs.empty()) throw Stop{page.line, "the page has no 'text'"};
    if (page.figures.empty()) throw Stop{page.line, "the page has no 'figure'"};
    for (const WorkedExample& example : page.examples) CheckChain(page, example);
  }

  // The example's figures lead from its start to its total, each one going on from where the
  // one before it left the board.
  static void CheckChain(const Page& page, const WorkedExample& example) {
    if (example.product) {
      if (auto fault = CheckProductExample(page, example)) throw Stop{fault->line, fault->message};
      return;
    }
    // For 13 - 6 with a figure from 13 to 7 and a still figure of 7, expected goes 13, 7, 7 and
    // matches the total.
    int expected = example.start;
    for (size_t i = 0; i < example.figureCount; ++i) {
      const Figure& figure = page.figures[example.firstFigure + i];
      if (figure.value != expected) {
        throw Stop{figure.line, "the example of line " + std::to_string(example.line) +
                                    " has the board at " + std::to_string(expected) +
                                    " here, but the figure shows " + std::to_string(figure.value)};
      }
      expected = figure.after;
    }
    if (example.figureCount == 0) {
      throw Stop{example.line, "the example has no figures after it"};
    }
    const int total = example.start + example.operand;
    if (expected != total) {
      throw Stop{page.figures[example.firstFigure + example.figureCount - 1].line,
                 "the example of line " + std::to_string(example.line) + " ends at " +
                     std::to_string(expected) + ", but " + std::to_string(example.start) +
                     (example.operand > 0 ? " + " : " - ") +
                     std::to_string(std::abs(example.operand)) + " is " + std::to_string(total)};
    }
  }

  // Belongs to the caller and must outlive the parser.
  LessonContent& content_;
  // True from an "example" line until its first figure without moves. While it is true, the last
  // example of the last page is the one that new figures count towards.
  bool openExample_ = false;
  // Figures stand on the small board until a "board" line gives a wide one.
  Board board_;
};

}  // namespace

std::string ContentError::Describe() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

// The view points at a string literal, so it stays valid. A value that is not in the table gives
// an empty view.
std::string_view TechniqueKeyword(Technique technique) {
  for (const auto& [t, word] : kTechniques) {
    if (t == technique) return word;
  }
  return {};
}

std::optional<Technique> TechniqueFromKeyword(std::string_view keyword) {
  for (const auto& [t, word] : kTechniques) {
    if (word == keyword) return t;
  }
  return std::nullopt;
}

ParsedContent ParseLessonContent(std::string_view fileName, std::string_view text) {
  ParsedContent result;
  // A UTF-8 byte order mark would otherwise stick to the first keyword, and "title" would not be
  // recognised.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Parser parser(result.content);
  int line = 0;
  try {
    while (!text.empty()) {
      ++line;
      const auto newline = text.find('\n');
      parser.Line(text.substr(0, newline), line);
      // Must come before the next line: npos + 1 wraps to 0, so nothing would be removed and the
      // loop would not end.
      if (newline == std::string_view::npos) break;
      text.remove_prefix(newline + 1);
    }
    parser.Finish(line);
  } catch (const Stop& stop) {
    // The parser wrote straight into result.content, so the pages read before the fault are still
    // in it. Other exceptions than Stop pass through to the caller.
    result.content = {};
    result.error = ContentError{std::string(fileName), stop.line, stop.message};
  }
  return result;
}

}  // namespace zorvella
