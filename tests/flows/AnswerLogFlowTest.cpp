// The opt-in answer log in the running application: nothing is kept, and no file made, until
// the settings' switch is turned on; then every answered row is kept, across a restart, at most
// the newest AnswerLog::kMostRows, and the parent's page links its export.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "coach/AnswerLogLines.h"
#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/FileSystem.h"
#include "platform/Toggle.h"
#include "problems/ProblemPanel.h"
#include "progress/ProgressReport.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

// Runs the whole application without a screen and plays it through its buttons, while the store is
// read directly to see what was kept. The constructor steps once so that the scene is up before a
// test touches it.
class AnswerLogFlowTest : public ::testing::Test {
 protected:
  AnswerLogFlowTest() : path_(host_) { host_.Step(); }

  // Looked up again on each call, so that a call after host_.Restart() reaches the store of the
  // application now running. A reference taken before a restart should not be used after it.
  ApplicationData& store() { return *host_.Object("AppData").GetComponent<ApplicationData>(); }
  std::string logFile() { return host_.dataDir() + ApplicationData::ANSWER_LOG_FILE; }

  // Lesson 3's practice, one series of five, its rows counted.
  int PlaySeries() {
    // Lessons are indexed from 0, so 2 is lesson 3.
    const std::string practice = LessonPathDriver::PracticePath(2);
    // The panel offers StartButton or RetryNewButton depending on its state, so whichever is shown
    // gets tapped.
    host_.Tap(practice +
              (host_.IsShown(practice + "/StartButton") ? "/StartButton" : "/RetryNewButton"));
    host_.Step(2);
    int rows = 0;
    for (int i = 0; i < 5; ++i) {
      // The rows are counted before answering, while the problem is still the current one.
      rows += static_cast<int>(path_.CurrentProblem(practice).RowValues().size());
      // The third problem, i == 2, is answered wrong on purpose, so that the log has both right
      // and wrong rows to tell apart.
      path_.Answer(practice, i != 2);
      host_.Step(2);
    }
    host_.Step(240);
    return rows;
  }

  // Writes the progress straight into the store instead of playing lessons 1 and 2. The restart
  // then builds the scene from that saved progress, and the practice is reached through the menu
  // as a learner would.
  void OpenPractice() {
    for (int before = 0; before < 2; ++before) store().SetTestFinished(before);
    store().SetExplainFinished(2);
    host_.Restart();
    host_.Step();
    path_.OpenLesson(2);
    path_.Press(LessonPathDriver::LessonPath(2) + "/Menu/PracticeButton");
  }

  // Must stay declared before path_, which is constructed from it.
  HeadlessHost host_{BuildApplicationScene};
  LessonPathDriver path_;
};

TEST_F(AnswerLogFlowTest, RowsAreKeptOnlyOnceTheSwitchIsOn) {
  OpenPractice();
  // This series is played with the switch off, and its rows must not turn up later when the log is
  // turned on.
  PlaySeries();
  EXPECT_FALSE(host_.files().FileExists(logFile())) << "off by default: no file at all";
  EXPECT_TRUE(store().GetAnswerLog().rows.empty());

  // The switch in the settings.
  host_.Restart();
  host_.Step();
  host_.Tap("Title/SettingButton");
  host_.Step(30);
  const Toggle& toggle = *host_.Object("SettingWindow/AnswerLogToggle").GetComponent<Toggle>();
  EXPECT_FALSE(toggle.isOn());
  host_.Tap("SettingWindow/AnswerLogToggle");
  EXPECT_TRUE(toggle.isOn());
  // Tapping changes the toggle on the screen but not the store. The setting reaches the store with
  // the save button below.
  EXPECT_FALSE(store().GetAnswerLogOn()) << "kept only by Save & Exit";
  host_.Tap("SettingWindow/ExitWithSaveButton");
  host_.Step(30);
  EXPECT_TRUE(store().GetAnswerLogOn());

  // OpenPractice restarts the application, so the switch also has to survive a restart for this
  // series to be logged.
  OpenPractice();
  const int rows = PlaySeries();
  host_.Restart();
  host_.Step();
  const AnswerLog& log = store().GetAnswerLog();
  // The count equals the rows of the second series alone, read back after a restart and so from
  // the disk.
  ASSERT_EQ(static_cast<int>(log.rows.size()), rows);
  // Each line has its ten columns; the third problem was answered wrong.
  int wrongRows = 0;
  for (const AnswerLogRow& row : log.rows) {
    std::vector<std::string> cells;
    std::stringstream line(row.line);
    // std::getline gives no cell after a trailing comma, so a line whose last column is empty
    // would count nine cells here, not ten.
    for (std::string cell; std::getline(line, cell, ',');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 10u) << row.line;
    wrongRows += cells[7] == "0";
  }
  // One problem of five was wrong, so some rows must be marked 0 but not all of them. The exact
  // number depends on the problems drawn.
  EXPECT_GT(wrongRows, 0);
  EXPECT_LT(wrongRows, rows);
}

TEST_F(AnswerLogFlowTest, TheLogKeepsItsNewestRowsAndTheParentsPageLinksItsExport) {
  store().SetAnswerLogOn(true);
  std::vector<std::string> lines;
  // The rows are numbered from 0 and run 25 past the limit. Dropping the oldest 25 leaves "row 25"
  // first and "row kMostRows + 24" last.
  for (int i = 0; i < AnswerLog::kMostRows + 25; ++i) lines.push_back("row " + std::to_string(i));
  // All rows arrive in one call, so the limit has to hold for a batch that is larger than the log
  // itself.
  store().AddAnswerLogRows(lines);
  host_.Restart();
  host_.Step();
  const AnswerLog& log = store().GetAnswerLog();
  ASSERT_EQ(log.rows.size(), static_cast<size_t>(AnswerLog::kMostRows));
  EXPECT_EQ(log.rows.front().line, "row 25");
  EXPECT_EQ(log.rows.back().line, "row " + std::to_string(AnswerLog::kMostRows + 24));

  const std::string page = host_.dataDir() + ProgressReport::kFileName;
  MemoryLog writeLog;
  ASSERT_TRUE(ProgressReport::Write(host_.files(), page, store().GetProgress(), 20000, false,
                                    writeLog, log));
  std::string html, csv;
  ASSERT_TRUE(host_.files().ReadFile(page, html));
  // kAnswerLogName is a bare file name, because the link's download attribute uses it as well. The
  // folder's slash is therefore added here.
  ASSERT_TRUE(host_.files().ReadFile(host_.dataDir() + "/" + ProgressReport::kAnswerLogName, csv));
  EXPECT_NE(html.find(std::string("download=\"") + ProgressReport::kAnswerLogName +
                      "\" href=\"data:text/csv;charset=utf-8,day,answer,row,techniques"),
            std::string::npos)
      << "the link carries the export, for a page opened in a browser tab too";
  // In the data link a line break is written %0A and a space %20. Finding the last row between two
  // breaks shows that the export was carried to its end.
  EXPECT_NE(html.find("%0Arow%20" + std::to_string(AnswerLog::kMostRows + 24) + "%0A"),
            std::string::npos);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), coach::kAnswerLogHeader);
  // The header line and each row end in a line break, hence one more than the number of rows.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), AnswerLog::kMostRows + 1);
  // Without rows, no export and no link.
  ASSERT_TRUE(ProgressReport::Write(host_.files(), page, store().GetProgress(), 20000, false,
                                    writeLog, AnswerLog{}));
  // The same page was written a second time, so a link left over from the first write would be
  // found here.
  ASSERT_TRUE(host_.files().ReadFile(page, html));
  EXPECT_EQ(html.find(ProgressReport::kAnswerLogName), std::string::npos);
}

}  // namespace
}  // namespace zorvella
