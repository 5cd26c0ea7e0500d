// A mock grade exam as a learner sits it, in both languages: the title's way in, a League 10級
// paper passed, then one failed by a single section, the missed problem shown on the board, a
// paper left halfway, and the sittings on the menu and the progress screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "exams/ExamSittingWindow.h"
#include "hosts/AutomationAnswers.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Random.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

using boost::property_tree::ptree;

// Each text in the language sat.
struct Words {
  const char* entry;
  const char* start;
  const char* level10;
  const char* answer;
  const char* fromBoard;
  const char* passed;
  const char* failed;
  const char* sectionBFailed;
  const char* showMe;
  const char* stop;
  const char* back;
  const char* progress;
  const char* examsTab;
  const char* leftLine;
};

constexpr Words kJapanese{"けんてい",
                          "はじめる",
                          "10級",
                          "こたえる",
                          "そろばんの かず",
                          "ごうかく！",
                          "ふごうかく",
                          "見取算B　90てん　×",
                          "やってみせて",
                          "やめる",
                          "もどる",
                          "きろく",
                          "けんてい",
                          "10級　とちゅうで やめた"};
constexpr Words kEnglish{"Exams",          "Start",
                         "10 kyu",         "Answer",
                         "From the board", "Passed!",
                         "Not passed",     "Adding a column B  90 points  ×",
                         "Show me",        "Stop",
                         "Back",           "Progress",
                         "Exams",          "10 kyu  Stopped halfway"};

class ExamFlowTest : public testing::TestWithParam<bool> {
 protected:
  static HeadlessHost::Options Options() {
    HeadlessHost::Options options;
    options.language = GetParam() ? SystemLanguage::Japanese : SystemLanguage::English;
    return options;
  }
  ExamFlowTest() {
    Random::InitState(35);
    host.Step();
  }
  // Nothing a learner did may have thrown or been logged as an error.
  void TearDown() override {
    for (const LogEntry& entry : host.log()) {
      EXPECT_LT(entry.level, LogLevel::Warning) << entry.message;
    }
  }

  const Words& words() const { return GetParam() ? kJapanese : kEnglish; }
  ptree Run(const std::string& line) { return ParseAnswer(automation.Execute(line)); }
  void Do(const std::string& line) {
    const ptree answer = Run(line);
    ASSERT_TRUE(answer.get<bool>("ok", false)) << line << ": " << answer.get<std::string>("error");
  }
  std::vector<std::string> Texts() { return TextsOf(Run("screen")); }
  bool Seen(const std::string& text) {
    const std::vector<std::string> texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Whether a text on the screen has `part` in it.
  bool SeenIn(const std::string& part) {
    const std::vector<std::string> texts = Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const std::string& text) { return text.find(part) != text.npos; });
  }
  // Taps the `nth` of the elements showing `text`, in reading order.
  void TapNth(const std::string& text, int nth) {
    std::vector<ptree> boxes;
    const ptree screen = Run("screen");
    for (const auto& [ignored, element] : screen.get_child("texts")) {
      if (element.get<std::string>("text") == text) boxes.push_back(element.get_child("box"));
    }
    ASSERT_GT(boxes.size(), static_cast<size_t>(nth)) << text;
    const ptree& box = boxes[nth];
    Do("tap " + std::to_string(box.get<float>("x") + box.get<float>("w") / 2) + " " +
       std::to_string(box.get<float>("y") + box.get<float>("h") / 2));
  }
  ApplicationData& store() { return *host.Object("AppData").GetComponent<ApplicationData>(); }
  ExamSittingWindow& window() {
    return *host.Object("ExamSitting").GetComponent<ExamSittingWindow>();
  }
  const exams::ExamSitting& sitting() { return *window().sitting(); }

  void OpenLeague10() {
    for (int lesson = 0; lesson < 2; ++lesson) store().SetTestFinished(lesson);
    Do("restart");
    Do("wait 0.5");
    Do("tap " + std::string(words().entry));
    Do("wait 0.5");
    TapNth(words().level10, 0);  // the League's 10級 comes before the mental paper's
    // The chosen level, told apart by its fill, is said to a screen reader; the others not.
    std::vector<std::string> said;
    const ptree screen = Run("screen");
    for (const auto& [ignored, element] : screen.get_child("texts")) {
      if (element.get<std::string>("text") == words().level10) {
        said.push_back(element.get<std::string>("state", ""));
      }
    }
    ASSERT_EQ(said.size(), 3u);  // the League's, the Federation's and the mental paper's
    EXPECT_EQ(said, (std::vector<std::string>{GetParam() ? "えらんで いる" : "chosen", "", ""}));
    Do("tap " + std::string(words().start));
    Do("wait 0.2");
    ASSERT_EQ(window().phase(), ExamSittingWindow::Phase::Sitting);
    ASSERT_EQ(sitting().format().body, exams::ExamBody::League);
    ASSERT_EQ(sitting().format().level, 10);
  }
  // Answers `count` problems of the section before the learner, the first `right` of them right.
  void Answer(int count, int right) {
    const int section = sitting().place().section;
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(sitting().place().section, section);
      const int64_t answer = sitting().problem().answer;
      Do("type " + std::to_string(i < right ? answer : answer + 1));
      Do("tap " + std::string(words().answer));
    }
  }
  void AnswerSection(int right) { Answer(15, right); }
  void Leave() {
    Do("tap " + std::string(words().back));
    Do("wait 0.5");
  }

  HeadlessHost host{BuildApplicationScene, Options()};
  HeadlessAutomationHost adapter{host};
  Automation automation{adapter};
};

TEST_P(ExamFlowTest, ALeaguePaperPassesOnlyWhenEverySectionPasses) {
  OpenLeague10();
  // One answer from the board, as a learner with a soroban gives it.
  Do("board " + std::to_string(sitting().problem().answer));
  Do("tap " + std::string(words().fromBoard));
  Do("tap " + std::string(words().answer));
  EXPECT_EQ(sitting().AnsweredInSection(), 1);
  Answer(14, 14);
  AnswerSection(15);
  Do("wait 0.3");
  EXPECT_EQ(window().phase(), ExamSittingWindow::Phase::Result);
  EXPECT_TRUE(Seen(words().passed));
  Leave();

  // 100 points in A passes it; 90 in B fails it, and so the paper, with 190 in all.
  Do("tap " + std::string(words().start));
  AnswerSection(10);
  AnswerSection(9);
  Do("wait 0.3");
  EXPECT_TRUE(Seen(words().failed));
  EXPECT_TRUE(SeenIn(words().sectionBFailed));
  // The first problem missed is done on the board, to its answer.
  const exams::ProblemPlace missed = sitting().Missed().front();
  const int64_t expected =
      sitting().paper().sections[missed.section].problems[missed.problem].answer;
  Do("tap " + std::string(words().showMe));
  Do("wait 30");
  EXPECT_EQ(Run("screen").get<int64_t>("board"), expected);

  const ExamRecord& kept = store().GetExams();
  ASSERT_EQ(kept.sittings.size(), 2u);
  EXPECT_EQ(kept.sittings[0].sections, (std::vector<ExamSectionPoints>{{150}, {150}}));
  EXPECT_EQ(kept.sittings[1].sections, (std::vector<ExamSectionPoints>{{100}, {90}}));
  EXPECT_FALSE(kept.sittings[1].abandoned);
  EXPECT_GT(kept.sittings[1].seconds, 0);
  EXPECT_EQ(kept.sittings[1].day, store().today());
}

TEST_P(ExamFlowTest, APaperLeftHalfwayIsKeptAsLeftAndShownSo) {
  OpenLeague10();
  AnswerSection(15);
  Do("tap ×");
  Do("tap " + std::string(words().stop));
  Do("wait 0.5");
  EXPECT_EQ(window().phase(), ExamSittingWindow::Phase::Closed);
  const ExamRecord& kept = store().GetExams();
  ASSERT_EQ(kept.sittings.size(), 1u);
  EXPECT_TRUE(kept.sittings[0].abandoned);
  EXPECT_EQ(kept.sittings[0].sections, (std::vector<ExamSectionPoints>{{150}, {0}}));
  // The menu is back, with the sitting; then the progress screen's exams page shows it too.
  EXPECT_TRUE(SeenIn(GetParam() ? "とちゅうで やめた" : "Stopped halfway"));
  Leave();
  Do("tap " + std::string(words().progress));
  Do("wait 0.5");
  Do("tap " + std::string(words().examsTab));
  Do("wait 0.3");
  EXPECT_TRUE(SeenIn(words().leftLine));
}

TEST_P(ExamFlowTest, APaperTheApplicationsEndCutsOffStaysAsLeft) {
  OpenLeague10();
  Answer(4, 4);
  Do("restart");
  const ExamRecord& kept = store().GetExams();
  ASSERT_EQ(kept.sittings.size(), 1u);
  EXPECT_TRUE(kept.sittings[0].abandoned);
  EXPECT_EQ(kept.sittings[0].level, 10);
}

// The clock runs on its own: section A's seven minutes end it, section B's end the paper.
TEST_P(ExamFlowTest, TheClockRunningOutEndsTheSectionThenThePaper) {
  OpenLeague10();
  Answer(3, 3);
  Do("wait 419.5");
  EXPECT_TRUE(SeenIn(GetParam() ? "のこり 0:01" : "Left 0:01"));
  Do("wait 2");
  EXPECT_EQ(sitting().place(), (exams::ProblemPlace{1, 0}));
  EXPECT_TRUE(SeenIn(GetParam() ? "のこり 6:5" : "Left 6:5")) << "B's own seven minutes";
  Do("wait 421");
  EXPECT_EQ(window().phase(), ExamSittingWindow::Phase::Result);
  const ExamSittingRecord& kept = store().GetExams().sittings.at(0);
  EXPECT_EQ(kept.sections, (std::vector<ExamSectionPoints>{{30}, {0}}));
  EXPECT_EQ(kept.seconds, 840);
  EXPECT_FALSE(kept.abandoned) << "a paper whose time ran out is marked, not left";
}

// The mental paper's groups are taken in any order by their buttons, and its answers come from
// the head: the board offers none.
TEST_P(ExamFlowTest, TheMentalPapersGroupsAreChosenByTheirButtons) {
  for (int lesson = 0; lesson < 2; ++lesson) store().SetTestFinished(lesson);
  Do("restart");
  Do("tap " + std::string(words().entry));
  Do("wait 0.5");
  TapNth(words().level10, 2);
  Do("tap " + std::string(words().start));
  Do("wait 0.2");
  ASSERT_EQ(sitting().format().body, exams::ExamBody::FederationMental);
  EXPECT_FALSE(Seen(words().fromBoard));
  Do(std::string("tap ") + (GetParam() ? "みとり暗算 31–50" : "Mental addition 31–50"));
  EXPECT_EQ(sitting().place(), (exams::ProblemPlace{2, 0}));
  EXPECT_TRUE(Seen("(31)"));
}

// The Federation's 10級 stays shut until lessons 8 and 9 are passed; then it is sat with one
// multiplication wrong, passes on its total, and the wrong product is done on the board.
TEST_P(ExamFlowTest, AFederationPaperOpensWithItsLessonsAndShowsAMissedProduct) {
  for (int lesson = 0; lesson < 2; ++lesson) store().SetTestFinished(lesson);
  store().SetTestFinished(7);  // lesson 8 only
  Do("restart");
  Do("tap " + std::string(words().entry));
  Do("wait 0.5");
  TapNth(words().level10, 1);
  EXPECT_TRUE(SeenIn(GetParam() ? "レッスン 8・9の あとで" : "Opens after lessons 8 and 9"));
  EXPECT_FALSE(Seen(words().start));
  Leave();

  store().SetTestFinished(8);  // lesson 9
  Do("tap " + std::string(words().entry));
  Do("wait 0.5");
  TapNth(words().level10, 1);
  Do("tap " + std::string(words().start));
  Do("wait 0.2");
  ASSERT_EQ(window().phase(), ExamSittingWindow::Phase::Sitting);
  ASSERT_EQ(sitting().format().body, exams::ExamBody::Federation);
  // The みとり算 right, then the multiplications, the first from the board and the last wrong.
  int answered = 0;
  while (window().phase() == ExamSittingWindow::Phase::Sitting && answered < 30) {
    const exams::ExamProblem& problem = sitting().problem();
    if (problem.kind == exams::SectionKind::Multiplication && answered == 10) {
      EXPECT_TRUE(Seen(std::to_string(problem.rows[0]) + " × " + std::to_string(problem.rows[1]) +
                       " ="));
      Do("board " + std::to_string(problem.answer));
      Do("tap " + std::string(words().fromBoard));
    } else {
      Do("type " + std::to_string(answered == 29 ? problem.answer + 1 : problem.answer));
    }
    Do("tap " + std::string(words().answer));
    ++answered;
  }
  Do("wait 0.3");
  ASSERT_EQ(window().phase(), ExamSittingWindow::Phase::Result);
  EXPECT_TRUE(Seen(words().passed)) << "195 of 200 passes on the total";
  ASSERT_EQ(sitting().Missed().size(), 1u);
  const exams::ProblemPlace missed = sitting().Missed().front();
  const exams::ExamProblem& wrong = sitting().paper().sections[missed.section].problems[missed.problem];
  ASSERT_EQ(wrong.kind, exams::SectionKind::Multiplication);
  Do("tap " + std::string(words().showMe));
  Do("wait 60");
  EXPECT_EQ(Run("screen").get<int64_t>("board"), wrong.answer);
  EXPECT_EQ(store().GetExams().sittings.at(0).sections,
            (std::vector<ExamSectionPoints>{{100}, {95}}));
}

// The Federation's 3級 rows run past the board's five rods: a missed one names its answer but
// offers no Show me the board could not finish.
TEST_P(ExamFlowTest, AProblemPastTheBoardsRodsHasNoShowMe) {
  for (int lesson = 0; lesson < ApplicationData::kAllLessonCount; ++lesson) {
    store().SetTestFinished(lesson);
  }
  Do("restart");
  Do("tap " + std::string(words().entry));
  Do("wait 0.5");
  TapNth(GetParam() ? "3級" : "3 kyu", 0);
  Do("tap " + std::string(words().start));
  Do("wait 0.2");
  ASSERT_EQ(sitting().format().level, 3);
  Do(std::string("tap ") + (GetParam() ? "できた" : "Done"));
  Do("wait 0.3");
  ASSERT_EQ(window().phase(), ExamSittingWindow::Phase::Result);
  ASSERT_GT(sitting().paper().sections[0].problems[0].answer, 99999);
  EXPECT_TRUE(SeenIn(GetParam() ? "こたえて いません" : "Not answered"));
  EXPECT_FALSE(Seen(words().showMe));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ExamFlowTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Japanese" : "English";
                         });

}  // namespace
}  // namespace zorvella
