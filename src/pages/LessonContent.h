#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "abacus/BeadMove.h"
#include "problems/ProductLesson.h"

namespace zorvella {

// The explanation pages of one lesson in one language, as read from its content file.

// A small drawn board showing `value`; the beads that `moves` move are highlighted with arrows,
// and making the moves in order leaves the board at `after` (= value when there are none).
struct Figure {
  int value = 0;
  // The board: the small one of three rods, or a wide one (up to nine) whose unit point the
  // method puts on rod `unitRod` (rod 0 the rightmost).
  int rods = 3;
  int unitRod = 0;
  std::vector<BeadMove> moves;
  bool sweep = false;  // the moves clear the board with a finger drawn along the bar
  int after = 0;
  std::string caption;
  int line = 0;
};

// What a worked example claims the calculation needs, as the problem rows' digit operations
// would name it.
enum class Technique {
  Direct,          // beads only, no complement
  FiveComplement,  // the five-bead and a friend of 5
  TenComplement,   // a carry or a borrow with a friend of 10
  TenWithFive,     // a carry or a borrow whose friend of 10 needs the five-bead
  ThroughNine,     // a carry that meets a 9 in the next column
  OntoFour,        // a carry that meets a 4: the next column needs its five-bead
  ThroughZero,     // a borrow that meets a 0 in the next column
  FromFive,        // a borrow that meets a 5: the next column needs its five-bead
};

// "start + operand" (or minus, for a negative operand) worked step by step through the
// figures [firstFigure, firstFigure + figureCount) of its page: the first shows `start`, each
// one's result is the next one's value, and the last, without moves, shows the total.
// A multiplication or a division (`product`) is worked the same way, one figure for each step
// the coach plans for it; its start and operand are then the boards it begins and ends at, and
// it names no technique.
struct WorkedExample {
  int start = 0;
  int operand = 0;
  Technique technique = Technique::Direct;
  std::optional<LessonProblem::ProductProblem> product;
  size_t firstFigure = 0;
  size_t figureCount = 0;
  int line = 0;
};

// A page may ask the learner to set a value on the real board; it ticks when the board reads it.
// The learner sets each value of `before` on the board in turn, then `value`.
struct TryIt {
  std::vector<int> before;
  int value = 0;
  std::string instruction;
  int line = 0;
  // The rod the board's answer is read at: the values are the whole board, rod 0 its units, and
  // a division's answer stands at the unit point left of what it divided.
  int unitRod = 0;

  // As many states as the coach can follow the learner through.
  static constexpr size_t kMaxStates = 8;

  // The rows the learner enters to go through the states: the first state set, then what takes
  // each state to the next ("try 2,6": set 2, add 4).
  std::vector<int> Rows() const {
    std::vector<int> rows;
    int previous = 0;
    for (const int state : before) {
      rows.push_back(state - previous);
      previous = state;
    }
    rows.push_back(value - previous);
    return rows;
  }
};

struct Page {
  std::string heading;
  std::vector<std::string> paragraphs;
  std::vector<Figure> figures;
  std::vector<WorkedExample> examples;
  std::optional<TryIt> tryIt;
  // A problem written as the practice shows it: its rows from the top, each added or (when
  // negative) taken away, the total under the line. Empty when the page has none.
  std::vector<int> stack;
  int line = 0;
};

struct LessonContent {
  std::string title;
  std::vector<Page> pages;
};

// A content file that cannot be used, with the place to fix it.
struct ContentError {
  std::string file;
  int line = 0;  // 0 when the error is about the whole file
  std::string message;

  // "content/lesson3.ja.txt:12: ...", as compilers write it, so an editor can jump there.
  std::string Describe() const;
};

}  // namespace zorvella
