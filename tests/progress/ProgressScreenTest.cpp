#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coach/Technique.h"
#include "core/ApplicationData.h"
#include "exams/ExamPaperHtml.h"
#include "exams/ExamTexts.h"
#include "hosts/headless/HeadlessHost.h"
#include "pages/LessonContentFiles.h"
#include "platform/Image.h"
#include "platform/LocalDay.h"
#include "platform/Polyline.h"
#include "problems/ExamOpening.h"
#include "problems/GenerationRule.h"
#include "progress/LearnerProgress.h"
#include "progress/ProgressReport.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

// 2026-12-25, a Friday.
constexpr int32_t kToday = 20812;
int32_t day = kToday;

std::vector<LessonProblem::Number> Rows(std::vector<int32_t> values) {
  return *LessonProblem::GenerationRule::PlaceRows(values, 2);
}

std::string MonthDay(int32_t day) {
  const CivilDate date = CivilDateOf(day);
  return std::to_string(date.month) + "/" + std::to_string(date.day);
}

class ProgressScreenTest : public ::testing::Test {
 protected:
  ProgressScreenTest() : host_(BuildApplicationScene) {
    host_.Step();
    day = kToday;
    progress().today = [] { return day; };
  }
  LearnerProgress& progress() {
    return *host_.Object("LearnerProgress").GetComponent<LearnerProgress>();
  }
  void Open() {
    host_.Tap("Title/ProgressButton");
    host_.Step(60);
  }
  float BarOf(int column, int row) {
    return host_
        .Object("Progress/Techniques/Row" + std::to_string(column) + "_" + std::to_string(row) +
                "/Bar")
        .GetComponent<Image>()
        ->fillAmount;
  }

  HeadlessHost host_;
};

TEST_F(ProgressScreenTest, TheCalendarCountsEachDayInItsWeekdayColumn) {
  ASSERT_EQ(WeekdayOf(kToday), 5);
  day = kToday - 9;  // the Wednesday of last week
  for (int i = 0; i < 3; ++i) progress().Answered(Rows({3, 4}), 0, true);
  day = kToday;
  for (int i = 0; i < 7; ++i) progress().Answered(Rows({3, 4}), 0, i < 5);
  Open();
  ASSERT_TRUE(host_.IsShown("Progress/Calendar"));
  // The last row is this week: Sunday is cell 49, so today (a Friday) is 54.
  EXPECT_EQ(host_.Text("Progress/Calendar/Day54/Count"), "7");
  EXPECT_EQ(host_.Text("Progress/Calendar/Day45/Count"), "3");
  EXPECT_EQ(host_.Text("Progress/Calendar/Day53/Count"), "");
  EXPECT_EQ(host_.Text("Progress/Calendar/Day54/Date"), "25") << "each cell shows its day";
  EXPECT_EQ(host_.Text("Progress/Calendar/Day53/Date"), "24");
  EXPECT_EQ(host_.Text("Progress/Calendar/Summary"), "2 days, 10 problems, 0 min");
  EXPECT_EQ(host_.Text("Progress/Calendar/Range"), "11/1 – 12/26");
}

TEST_F(ProgressScreenTest, BarsShowEachTechniquesEstimateByGroup) {
  for (int i = 0; i < 6; ++i) progress().Answered(Rows({3, 4}), 0, true);
  progress().Answered(Rows({9, 1}), 0, false);
  Open();
  host_.Tap("Progress/Tab1");
  host_.Step();
  EXPECT_EQ(host_.Text("Progress/Techniques/GroupText"), "Moving beads directly (lesson 1)");
  EXPECT_GT(BarOf(0, 0), 0.9f);
  EXPECT_EQ(host_.Text("Progress/Techniques/Row0_0/Counts"), "◯6");
  EXPECT_FALSE(host_.IsShown("Progress/Techniques/Row1_0")) << "one technique, one column";

  host_.Tap("Progress/Techniques/NextGroupButton");
  host_.Step();
  EXPECT_EQ(host_.Text("Progress/Techniques/GroupText"), "Friends of 5 (lesson 3)");
  // +4 is the fourth row of the adding column; −1 the first of the taking one.
  EXPECT_EQ(host_.Text("Progress/Techniques/Row0_3/Label"), "+4");
  EXPECT_EQ(host_.Text("Progress/Techniques/Row0_3/Counts"), "◯6");
  EXPECT_GT(BarOf(0, 3), 0.9f);
  EXPECT_EQ(host_.Text("Progress/Techniques/Row1_0/Counts"), "◯0");
  EXPECT_FLOAT_EQ(BarOf(1, 0), 0.2f);

  host_.Tap("Progress/Techniques/NextGroupButton");
  host_.Step();
  EXPECT_EQ(host_.Text("Progress/Techniques/Row0_0/Counts"), "◯0") << "10 + 1 missed";
  EXPECT_TRUE(host_.IsShown("Progress/Techniques/Row1_8"));
  EXPECT_EQ(host_.Text("Progress/Techniques/Column0"), "Adding");

  // The last group shown is that of the last lesson in the build: a group whose lesson is not
  // there yet waits for it, however often Next is tapped.
  for (int i = 0; i < coach::kTechniqueGroupCount; ++i) {
    host_.Tap("Progress/Techniques/NextGroupButton");
    host_.Step();
  }
  const coach::TechniqueGroupInfo& last =
      coach::TechniqueGroupsUpTo(LessonContentFiles::kLessons).back();
  EXPECT_LE(last.firstLesson, LessonContentFiles::kLessons);
  EXPECT_EQ(host_.Text("Progress/Techniques/GroupText"),
            std::string(last.nameE) + " (lesson " + std::to_string(last.firstLesson) + ")");
}

TEST_F(ProgressScreenTest, TheTimesChartHasADotPerDayAndTheFastestOnTop) {
  Open();
  host_.Tap("Progress/Tab2");
  host_.Step();
  EXPECT_NE(host_.Text("Progress/Times/Empty"), "");
  host_.Tap("Progress/BackButton");
  host_.Step(60);

  for (int i = 0; i < 4; ++i) {
    day = kToday - 3 + i;
    progress().TimeAttackFinished(2, 5000 - 500 * i);
  }
  progress().TimeAttackFinished(2, 9000);  // slower on the same day: not the day's best
  Open();
  host_.Tap("Progress/Tab2");
  host_.Step();
  const auto& line = *host_.Object("Progress/Times/Line1").GetComponent<Polyline>();
  ASSERT_EQ(line.points.size(), 4u);
  EXPECT_FLOAT_EQ(line.points.front().x, 0.0f);
  EXPECT_FLOAT_EQ(line.points.front().y, 0.0f) << "the slowest at the bottom";
  EXPECT_FLOAT_EQ(line.points.back().x, 1.0f);
  EXPECT_FLOAT_EQ(line.points.back().y, 1.0f) << "the fastest on top";
  EXPECT_TRUE(host_.Object("Progress/Times/Line0").GetComponent<Polyline>()->points.empty());
  EXPECT_EQ(host_.Text("Progress/Times/Fastest"), "35.00 s");
  EXPECT_EQ(host_.Text("Progress/Times/Empty"), "");
}

TEST_F(ProgressScreenTest, ThePrintablePageIsWrittenAndOpenedWithItsCharts) {
  progress().Answered(Rows({6, 7}), 0, true);
  progress().TimeAttackFinished(1, 1234);
  Open();
  host_.Tap("Progress/ExportButton");
  host_.Step();
  ASSERT_EQ(host_.app().openedUrls.size(), 1u);
  EXPECT_EQ(host_.app().openedUrls[0].rfind("file://", 0), 0u);
  std::string html;
  ASSERT_TRUE(host_.files().ReadFile(host_.dataDir() + ProgressReport::kFileName, html));
  for (const char* part : {"<svg", "<polyline", "Add 7: take away 3, 1 on the next rod",
                           "Friends of 10 with the five-bead", "@media print", "12.34 s",
                           "1 day, 1 problem (100% right)"}) {
    EXPECT_NE(html.find(part), std::string::npos) << part;
  }
  // Self-contained: nothing is fetched when it opens or prints.
  for (const char* outside : {"<script", "<link", "src=", "http"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

// A page that cannot be written (a link, a pipe or a folder in its place) is said on its own
// button, opens nothing and is no failed save: the notice of lost data stays for lost data.
TEST_F(ProgressScreenTest, APrintablePageThatCannotBeWrittenSaysSoOnItsButton) {
  const std::string path = host_.dataDir() + ProgressReport::kFileName;
  ASSERT_TRUE(host_.files().CreateFolder(path));
  Open();
  host_.Tap("Progress/ExportButton");
  host_.Step();
  EXPECT_TRUE(host_.app().openedUrls.empty());
  EXPECT_EQ(host_.Text("Progress/ExportButton"), "Could not write it");
  EXPECT_TRUE(static_cast<DiskFileSystem&>(host_.files()).unsaved().empty());
  host_.Tap("Progress/BackButton");
  host_.Step(60);
  Open();
  EXPECT_EQ(host_.Text("Progress/ExportButton"), "Page to print") << "said until the next visit";
}

// The parent's page says which lessons' tests were passed, on which day, and how often each
// was taken.
TEST_F(ProgressScreenTest, ThePrintablePageListsEachLessonsTests) {
  const auto page = [this] {
    std::string html;
    host_.files().ReadFile(host_.dataDir() + ProgressReport::kFileName, html);
    return html;
  };
  Open();
  host_.Tap("Progress/ExportButton");
  host_.Step();
  EXPECT_NE(page().find("No lesson test taken yet."), std::string::npos);

  progress().TestFinished(1, true);
  day = kToday + 1;
  progress().TestFinished(2, false);
  progress().TestFinished(2, false);
  progress().TestFinished(2, true);
  progress().TestFinished(2, true);  // taken again after passing: the first pass's day stays
  progress().TestFinished(3, false);
  host_.Tap("Progress/ExportButton");
  host_.Step();
  const std::string html = page();
  for (const char* row : {"<tr><td>1</td><td>passed 2026/12/25</td><td>1 time</td></tr>",
                          "<tr><td>2</td><td>passed 2026/12/26</td><td>4 times</td></tr>",
                          "<tr><td>3</td><td>not passed yet</td><td>1 time</td></tr>"}) {
    EXPECT_NE(html.find(row), std::string::npos) << row;
  }
  host_.Restart();
  host_.Step();
  ASSERT_EQ(progress().Book().record().tests.size(), 3u) << "kept across a restart";
  EXPECT_EQ(progress().Book().record().tests[1], (TestRecord{2, 4, kToday + 1}));
}

// The exams page marks a level ready only from a learner's estimate; before any practice it
// has none to give.
TEST_F(ProgressScreenTest, TheExamsPageMarksTheLevelsALearnerWouldPassNow) {
  Open();
  host_.Tap("Progress/Tab3");
  host_.Step(30);
  EXPECT_EQ(host_.Text("Progress/Exams/Level0_0"), "15 kyu");
  EXPECT_EQ(host_.Text("Progress/Exams/Mark0_0"), "–");
  EXPECT_EQ(host_.Text("Progress/Exams/Level1_3"), "7 kyu");

  // Every technique known and ten three-row problems a minute: the mental paper's 10級 is within
  // reach, and the League's is too.
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Progress><answers>900</answers><mastery>";
  for (const coach::Technique& technique : coach::Techniques()) {
    xml += "<TechniqueProgress><key>" + std::string(technique.key) +
           "</key><known>0.99</known><tried>90</tried><right>88</right><lastSeen>900</lastSeen>"
           "</TechniqueProgress>";
  }
  xml += "</mastery><days><DayProgress><day>" + std::to_string(kToday) +
         "</day><problems>60</problems><right>58</right><seconds>360</seconds></DayProgress>"
         "</days></Progress>";
  ASSERT_TRUE(host_.files().ReplaceFile(host_.dataDir() + "/ProgressData.xml", xml));
  host_.Restart();
  host_.Step();
  progress().today = [] { return day; };
  Open();
  host_.Tap("Progress/Tab3");
  host_.Step(30);
  EXPECT_EQ(host_.Text("Progress/Exams/Mark0_5"), "◎ Ready") << "League 10 kyu";
  EXPECT_EQ(host_.Text("Progress/Exams/Mark1_0"), "◎ Ready") << "mental 10 kyu";
}

// The sittings kept show on the exams page, the latest first, and all of them on the parent's
// page.
TEST_F(ProgressScreenTest, TheSittingsKeptShowOnTheExamsPageAndThePrintablePage) {
  Open();
  host_.Tap("Progress/Tab3");
  host_.Step(30);
  EXPECT_EQ(host_.Text("Progress/Exams/History"), "No exam sat yet");
  auto& store = *host_.Object("AppData").GetComponent<ApplicationData>();
  store.AddExamSitting({"league", 10, {{150}, {90}}, 700, kToday - 1, false});
  store.AddExamSitting({"mental", 9, {{150}, {150}, {10}}, 720, kToday, false});
  host_.Tap("Progress/Tab0");
  host_.Tap("Progress/Tab3");
  host_.Step(30);
  EXPECT_EQ(host_.Text("Progress/Exams/History"),
            MonthDay(kToday) + "  9 kyu  Passed  150, 150, 10 points\n" + MonthDay(kToday - 1) +
                "  10 kyu  Not passed  150, 90 points");
  host_.Tap("Progress/ExportButton");
  host_.Step();
  std::string html;
  ASSERT_TRUE(host_.files().ReadFile(host_.dataDir() + ProgressReport::kFileName, html));
  for (const char* part : {"Mock exams sat", "240/300", "310/500", "Not passed", "11:40"}) {
    EXPECT_NE(html.find(part), std::string::npos) << part;
  }
}

// The page estimates each level that can be sat now and links today's paper of it, written
// beside the page; the levels with multiplication are left for their lessons.
// Levels with multiplication or division join once their lessons are passed: here lessons 8 and
// 9, which open the Federation's 10級 and 9級 and the League's 9級.
TEST_F(ProgressScreenTest, ThePrintablePageEstimatesEachOpenExamLevelAndLinksItsPaper) {
  progress().Answered(Rows({6, 7}), 0, true);
  progress().TestFinished(8, true);
  progress().TestFinished(9, true);
  Open();
  host_.Tap("Progress/ExportButton");
  host_.Step();
  std::string html;
  ASSERT_TRUE(host_.files().ReadFile(host_.dataDir() + ProgressReport::kFileName, html));
  int productLevels = 0;
  for (const exams::ExamFormat& format : exams::ExamFormats()) {
    const std::string file = exams::PaperFileName(format);
    const std::string link = "<a href=\"" + file.substr(1) + "\">";
    std::string paper;
    const std::vector<int> needed = exams::LessonsNeeded(format);
    const bool opened = std::all_of(needed.begin(), needed.end(), [](int l) { return l <= 9; });
    if (!needed.empty() && opened) ++productLevels;
    if (!opened) {
      EXPECT_EQ(html.find(link), std::string::npos) << file;
      EXPECT_FALSE(host_.files().ReadFile(host_.dataDir() + file, paper)) << file;
      continue;
    }
    const size_t at = html.find(link);
    ASSERT_NE(at, std::string::npos) << file;
    EXPECT_NE(html.rfind("%</td>", at), std::string::npos) << file << ": an estimate in percent";
    ASSERT_TRUE(host_.files().ReadFile(host_.dataDir() + file, paper)) << file;
    EXPECT_NE(paper.find(exams::LevelName(format.level, false) + " mock exam"), std::string::npos);
  }
  EXPECT_EQ(productLevels, 3);
}

}  // namespace
}  // namespace zorvella
