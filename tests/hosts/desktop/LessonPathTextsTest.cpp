// What a child reads on the lesson path, in Japanese, as the desktop lays it out: every text on
// screen from the title through each lesson's menu, practice with its hints open, results with
// a wrong answer and with none, the test failed and passed, and a review. Each kanji has its
// reading, no line breaks inside a phrase, and each text fits its box with its readings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FaceMeasure.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "scene/ApplicationScene.h"
#include "support/BareKanji.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

constexpr int kLessons = 7;
constexpr int kProblems = 5;

class LessonPathTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!faces_.Open()) GTEST_SKIP() << "no font found";
  }

  // Checks every text on screen now that was not checked before. The explanation pages keep
  // the readings their content files give them (a word's first use on a page), and have their
  // own test.
  void CheckScreen(const std::string& where) {
    SCOPED_TRACE(where);
    std::vector<std::pair<std::string, const TextLabel*>> labels;
    CollectLabels(host_.scene().root(), "", labels);
    for (const auto& [path, label] : labels) {
      if (label->text().empty() || label->literal || !label->gameObject().activeInHierarchy()) {
        continue;
      }
      if (path.find("/Explain") != std::string::npos) continue;
      const std::string_view drawn = label->DrawnText();
      if (!checked_.emplace(path, drawn).second) continue;
      ++texts_;
      SCOPED_TRACE(path + ": " + label->text());
      EXPECT_EQ(BareKanji(drawn), U"") << Utf8(BareKanji(drawn)) << " without a reading";
      const std::vector<TextLine> lines = faces_.Measure(*label).lines;
      const size_t inside = LineBeginningInsidePhrase(drawn, lines);
      EXPECT_EQ(inside, lines.size()) << "line " << inside + 1 << " begins inside a phrase";
      // Readings make a text taller; what has none was measured before them.
      if (drawn != label->text()) ExpectFits(faces_, *label);
    }
  }

  // A series with Hint opened on each problem, the first answered wrong.
  void PlaySeriesWithHints(const std::string& window, const std::string& bubble,
                           const std::string& where) {
    host_.Tap(window + "/StartButton");
    path_.Settle();
    for (int problem = 0; problem < kProblems; ++problem) {
      path_.Press(window + "/HintButton");
      CheckScreen(where + ", hint " + std::to_string(problem + 1));
      host_.Tap(bubble + "/Card");
      host_.Step(2);
      path_.Answer(window, problem != 0);
      host_.Step(2);
    }
    host_.Step(60 * 6);
    CheckScreen(where + ", results with a wrong answer");
  }

  FaceMeasure faces_;
  HeadlessHost host_{BuildApplicationScene, [] {
                       HeadlessHost::Options options;
                       options.language = SystemLanguage::Japanese;
                       return options;
                     }()};
  LessonPathDriver path_{host_};
  std::set<std::pair<std::string, std::string>> checked_;
  int texts_ = 0;
};

TEST_F(LessonPathTexts, EveryTextHasItsReadingsBreaksBetweenPhrasesAndFits) {
  host_.Step();
  CheckScreen("title");
  for (int lesson = 0; lesson < kLessons; ++lesson) {
    const std::string where = "lesson " + std::to_string(lesson + 1);
    const std::string menu = LessonPathDriver::LessonPath(lesson) + "/Menu";
    const std::string practice = LessonPathDriver::PracticePath(lesson);
    const std::string test = LessonPathDriver::TestPath(lesson);
    path_.OpenLesson(lesson);
    CheckScreen(where + " menu");
    path_.ReadExplanation(lesson);
    path_.Press(menu + "/PracticeButton");
    CheckScreen(where + " practice");
    PlaySeriesWithHints(practice, lesson == 0 ? "HintBubble" : "RowHintBubble", where);
    for (int series = 0; series < 5; ++series) {
      path_.PlayPractice(lesson);
      CheckScreen(where + ", perfect series " + std::to_string(series + 1));
    }
    path_.Press(practice + "/FinishButton");
    path_.Press(menu + "/TestButton");
    CheckScreen(where + " test");
    path_.PlayTest(lesson, 0);
    CheckScreen(where + ", test failed");
    path_.PlayTest(lesson);
    CheckScreen(where + ", test passed");
    path_.Press(test + "/FinishButton");
    path_.Press(menu + "/BackButton");
    CheckScreen(where + ", back at the title");
    // After lesson 3's test the title asks once for a rating.
    if (host_.IsShown("RateDialog")) path_.Press("RateDialog/Card/BackButton");
  }
  path_.Press("Title/ReviewButton");
  PlaySeriesWithHints("Drills/Review", "RowHintBubble", "review");
  EXPECT_GT(texts_, 100) << "the walk saw the texts of the path";
}

}  // namespace
}  // namespace zorvella
