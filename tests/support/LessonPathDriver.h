#pragma once

#include <string>

#include "BoardDriver.h"

namespace zorvella {

class HeadlessHost;
class ProblemPanel;

// Walks the lesson path of the running application as a learner does: taps on the title, the
// lesson menu, the explanation pages, the practice and the test, with every answer set on the
// board by dragging beads. Lessons are numbered from 0, as the store counts them.
class LessonPathDriver {
 public:
  explicit LessonPathDriver(HeadlessHost& host) : host_(host), board_(host) {}

  BoardDriver& board() { return board_; }

  // Steps long enough for any fade to end.
  void Settle();
  // Taps the object at `path`, then lets the screen settle.
  void Press(const std::string& path);

  static std::string LessonPath(int lesson);    // "Lessons/Lesson<n>"
  static std::string PracticePath(int lesson);  // "Drills/Practice<n>"
  static std::string TestPath(int lesson);      // "Drills/Test<n>"

  void OpenLesson(int lesson);
  // Passes every lesson before `lesson` in the store, marks its explanation read, starts the
  // application again and opens the lesson's menu from the title.
  void ReachLesson(int lesson);
  // Opens the explanation in the language in use and reads it to its last page, then Finish.
  void ReadExplanation(int lesson);
  // The explanation pages window in use ("…/ExplainJ" or "…/ExplainE").
  std::string PagesPath(int lesson);

  // The problem on screen in the practice or test window at `window`.
  ProblemPanel& CurrentProblem(const std::string& window);
  // Sets the current problem's answer (or a wrong one) on the board and taps Answer.
  void Answer(const std::string& window, bool right);
  // Answers every problem of the series under way; `wrongAt` (from 0) is answered wrong.
  // Waits until the result's marks have finished.
  void AnswerSeries(const std::string& window, int problems, int wrongAt = -1);

  // From the lesson menu: a practice series (Start, or ReStart when results show).
  void PlayPractice(int lesson, int wrongAt = -1);
  // From the lesson menu: the test, Start to results.
  void PlayTest(int lesson, int wrongAt = -1);
  // Reads the explanation, plays five perfect practice series and passes the test, leaving the
  // lesson menu shown.
  void CompleteLesson(int lesson);

 private:
  HeadlessHost& host_;
  BoardDriver board_;
};

}  // namespace zorvella
