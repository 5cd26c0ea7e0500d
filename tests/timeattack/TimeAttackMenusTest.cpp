/*
 * Checks the windows around a time attack run: menu, rules, digit selection and ranking board,
 * plus a lesson progress menu built on a scene of its own. The fixture tests put times straight
 * into the store, tap through the windows and compare labels, check icons and rows with what was
 * stored. Windows often change at the step after a tap, so a missing step between a tap and a
 * check is deliberate: it shows that the change happens within the tap.
 */
#include <string>
#include <vector>

#include "TimeAttackFixture.h"
#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "timeattack/RankingContent.h"
#include "timeattack/TimaAtackMenu.h"
#include "timeattack/TimeAtackSetting.h"
#include "timeattack/TimeAttackRanking.h"

namespace zorvella {
namespace {

constexpr const char* kSelect = "TimeAttackWindow/DigitSelect";
constexpr const char* kBoard = "TimeAttackWindow/Ranking";

class TimeAttackMenusTest : public TimeAttackFixture {
 protected:
  // Returns the alpha of the three check icons in category order, so {0, 1, 0} means that the
  // second category is the chosen one.
  std::vector<float> Checks(const char* window) {
    std::vector<float> alphas;
    for (int id = 0; id < 3; ++id) {
      alphas.push_back(
          host->Object(std::string(window) + "/Category" + std::to_string(id) + "/CheckIcon")
              .GetComponent<FadeGroup>()
              ->alpha);
    }
    return alphas;
  }
  // Turns each row of the board into one string of rank, time and name parted by single spaces,
  // such as "2 00:12:00 Ann", in the order of the children. An empty board gives an empty vector.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    SceneObject& contents = host->Object(std::string(kBoard) + "/RankingContents");
    // Every row is named after the template, so the row's own fields find its labels.
    const auto text = [](SceneObject* label) { return label->GetComponent<TextLabel>()->text(); };
    for (int i = 0; i < contents.childCount(); ++i) {
      const RankingContent* row = contents.child(i)->GetComponent<RankingContent>();
      rows.push_back(text(row->RankText) + " " + text(row->TimeText) + " " + text(row->NameText));
    }
    return rows;
  }
  // Leaves the board open with its rows built; the step after the tap belongs to that.
  void OpenBoard() {
    OpenTimeAttack();
    host->Tap("TimeAttackWindow/Menu/RankingButton");
    host->Step();
  }
};

TEST_F(TimeAttackMenusTest, TheMenuOpensWithTheContainerAndItsExitClosesBoth) {
  EXPECT_FALSE(Shown("TimeAttackWindow"));
  OpenTimeAttack();
  EXPECT_TRUE(Shown("TimeAttackWindow/Menu"));
  EXPECT_EQ(Text("TimeAttackWindow/Menu/RuleButton"), "Rules");
  EXPECT_EQ(Text("TimeAttackWindow/Menu/BackButton"), "Exit");
  host->Tap("TimeAttackWindow/Menu/BackButton");
  host->Step(30);
  EXPECT_FALSE(Shown("TimeAttackWindow"));
}

TEST_F(TimeAttackMenusTest, TheRulesShowTheTextOfTheLanguage) {
  for (const auto& [language, shown, hidden, close] :
       {std::tuple{SystemLanguage::Japanese, "RuleText", "RuleTextEn", "とじる"},
        std::tuple{SystemLanguage::English, "RuleTextEn", "RuleText", "Exit"}}) {
    // Each language needs its own start, after which the time attack window has to be opened
    // again.
    Start(language);
    OpenTimeAttack();
    host->Tap("TimeAttackWindow/Menu/RuleButton");
    host->Step();
    EXPECT_TRUE(Shown(std::string("TimeAttackWindow/Rules/") + shown));
    EXPECT_FALSE(Shown(std::string("TimeAttackWindow/Rules/") + hidden));
    EXPECT_EQ(Text("TimeAttackWindow/Rules/FinButton"), close);
    host->Tap("TimeAttackWindow/Rules/FinButton");
    host->Step();
    EXPECT_FALSE(Shown("TimeAttackWindow/Rules"));
  }
}

TEST_F(TimeAttackMenusTest, TheDigitSelectionShowsTheBestTimeOfTheCheckedCategory) {
  // The slower time goes in first, so showing 3210 proves that the best time is chosen by value
  // and not by order of entry. Times count hundredths of a second: 3210 is 32.10 s and reads
  // "00:32:10".
  store().AddRanking(1, "b", 4500);
  store().AddRanking(1, "a", 3210);
  OpenTimeAttack();
  host->Tap("TimeAttackWindow/Menu/StartButton");
  host->Step();
  EXPECT_TRUE(Shown(kSelect));
  // The selection opens on category 0 although only category 1 has times, so the placeholder is
  // expected first.
  EXPECT_EQ(Checks(kSelect), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(Text(std::string(kSelect) + "/BestTimeText"), "--:--:--");  // nothing stored yet
  host->Tap(std::string(kSelect) + "/Category1");
  EXPECT_EQ(Checks(kSelect), (std::vector<float>{0, 1, 0}));
  EXPECT_EQ(Text(std::string(kSelect) + "/BestTimeText"), "00:32:10");  // the fastest
  // Tapping the chosen one again reads the store again.
  store().AddRanking(1, "c", 1000);
  host->Tap(std::string(kSelect) + "/Category1");
  EXPECT_EQ(Text(std::string(kSelect) + "/BestTimeText"), "00:10:00");
  // Category 2 is left chosen on closing; otherwise the check after reopening could not tell a
  // reset from a kept choice.
  host->Tap(std::string(kSelect) + "/Category2");
  host->Tap(std::string(kSelect) + "/BackButton");
  host->Step();
  EXPECT_FALSE(Shown(kSelect));

  // Every opening starts on one digit again.
  host->Tap("TimeAttackWindow/Menu/StartButton");
  host->Step();
  EXPECT_EQ(Behaviour<TimeAtackSetting>(kSelect).SelectedDigitnum(), 0);
  EXPECT_EQ(Checks(kSelect), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(Text(std::string(kSelect) + "/BestTimeText"), "--:--:--");
}

TEST_F(TimeAttackMenusTest, StartBeginsTheChosenCategoryAndTheSelectionGoesAtTheNextStep) {
  OpenTimeAttack();
  host->Tap("TimeAttackWindow/Menu/StartButton");
  host->Step();
  host->Tap(std::string(kSelect) + "/Category2");
  host->Tap(std::string(kSelect) + "/StartButton");
  // No step lies between the tap and these checks: the run takes over the category within the tap
  // itself, while the selection window is still due to close at the next step.
  EXPECT_TRUE(run().IsStartWaiting());
  EXPECT_EQ(run().Category(), 2);
  host->Step();
  EXPECT_FALSE(Shown(kSelect));
  EXPECT_TRUE(Shown(std::string(kRun) + "/WaitReady"));
  // Nothing of the run shows under the countdown yet.
  EXPECT_FALSE(Shown(std::string(kRun) + "/AnswerButton"));
  EXPECT_FALSE(Shown(std::string(kRun) + "/Problem0"));
  EXPECT_FALSE(Shown(std::string(kRun) + "/Stopwatch"));
}

TEST_F(TimeAttackMenusTest, TheBoardListsACategorysEntriesWithTheirStoredRanks) {
  // Entered out of order and with a tie. The board sorts them to 1000, 1000, 1200, 1300 with ranks
  // 1, 1, 2, 3: the time after a tie takes the next rank, not its position in the list.
  for (const auto& [name, time] : {std::pair{"Ann", 1200}, std::pair{"Bo", 1000},
                                   std::pair{"Cy", 1000}, std::pair{"Di", 1300}}) {
    store().AddRanking(0, name, time);
  }
  store().AddRanking(2, "山田", 9000);
  OpenBoard();
  EXPECT_TRUE(Shown(kBoard));
  EXPECT_EQ(Checks(kBoard), (std::vector<float>{1, 0, 0}));
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  // Equal times share a rank; their order is the store's.
  EXPECT_EQ(rows[0].substr(0, 11), "1 00:10:00 ");
  EXPECT_EQ(rows[1].substr(0, 11), "1 00:10:00 ");
  EXPECT_EQ(rows[2], "2 00:12:00 Ann");
  EXPECT_EQ(rows[3], "3 00:13:00 Di");

  host->Tap(std::string(kBoard) + "/Category1");
  // The rows are read one step after the choice, once the old ones have gone and the new ones are
  // there.
  host->Step();
  EXPECT_TRUE(Rows().empty());  // an empty category has no rows
  host->Tap(std::string(kBoard) + "/Category2");
  host->Step();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 01:30:00 山田"}));
  ExpectCleanLog();
}

TEST_F(TimeAttackMenusTest, TappingTheShownCategoryRebuildsNothingAndClosingDestroysTheRows) {
  store().AddRanking(0, "Ann", 1200);
  OpenBoard();
  // Kept only to compare addresses. The same object after the tap shows that the rows were left
  // alone, which equal texts would not prove.
  SceneObject* row = host->Object(std::string(kBoard) + "/RankingContents").child(0);
  host->Tap(std::string(kBoard) + "/Category0");
  host->Step();
  EXPECT_EQ(host->Object(std::string(kBoard) + "/RankingContents").child(0), row);

  host->Tap(std::string(kBoard) + "/BackButton");
  // Checked without a step: the rows are gone as soon as the tap on the back button returns.
  EXPECT_EQ(host->Object(std::string(kBoard) + "/RankingContents").childCount(), 0);
  EXPECT_FALSE(Shown(kBoard));
  // Reopened on category 0 with its rows built afresh.
  host->Tap(std::string(kBoard) + "/Category2");
  OpenBoard();
  EXPECT_EQ(Behaviour<TimeAttackRanking>(kBoard).SelectedId(), 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 00:12:00 Ann"}));
}

TEST_F(TimeAttackMenusTest, TheBoardLoadsABannerWhenItOpensKeepsItAcrossCategoriesAndRemovesIt) {
  Start(SystemLanguage::English, RuntimePlatform::Android);
  host->Step(5);
  const auto banners = [this] { return host->ads().Held(FakeAdService::Kind::Banner).size(); };
  OpenBoard();
  ASSERT_EQ(banners(), 1u);
  // The number of adverts created so far. Comparing it catches a banner that is swapped for a new
  // one, since the number held would be 1 in that case too.
  const auto created = host->ads().adverts().size();
  host->Tap(std::string(kBoard) + "/Category1");
  EXPECT_EQ(host->ads().adverts().size(), created);
  host->Tap(std::string(kBoard) + "/BackButton");
  EXPECT_EQ(banners(), 0u);
}

TEST_F(TimeAttackMenusTest, EnglishCaptionsOfTheSelectionAndTheBoard) {
  // Neither the selection nor the board is opened here; their captions are read while the windows
  // are hidden, so they must be set without an opening.
  OpenTimeAttack();
  EXPECT_EQ(Text(std::string(kSelect) + "/TitleText"), "Select number of digits");
  EXPECT_EQ(Text(std::string(kSelect) + "/BestTimeTitleText"), "Best Time");
  EXPECT_EQ(Text(std::string(kSelect) + "/Category1/Caption"), "2Digits");
  EXPECT_EQ(Text(std::string(kSelect) + "/StartButton"), "Start");
  EXPECT_EQ(Text(std::string(kBoard) + "/TitleText"), "Ranking");
  EXPECT_EQ(Text(std::string(kBoard) + "/Category0/Caption"), "1Digit");
  EXPECT_EQ(Text(std::string(kBoard) + "/BackButton"), "Exit");
}

// The menu with a lesson's progress, on a small scene of its own: nothing opens it.
TEST(TimaAtackMenuTest, ItGatesPracticeAndTestByTheLessonsProgress) {
  struct Case {
    bool explained;
    int practice;
    bool passed;
  };
  // The cases part the two gates. Practice depends on the explanation alone, so two practices
  // without it leave the button off. The test needs all five practices: at four it is still off,
  // at five it is on.
  for (const Case& test : {Case{false, 2, false}, Case{true, 4, false}, Case{true, 5, true}}) {
    // The time attack scene supplies AppData; the progress window is added beside it and its menu
    // is wired by hand, because the menu reaches its window, buttons and images through these
    // fields.
    HeadlessHost host([](Scene& scene) {
      BuildTimeAttackAndSettingsScene(scene);
      SceneObject& window = scene.root().AddChild("Progress");
      // Starts hidden, so that the later checks can tell that EnableWindow is what shows the
      // window.
      window.AddComponent<FadeGroup>().alpha = 0.0f;
      auto& menu = window.AddComponent<TimaAtackMenu>();
      menu.ThisWindow = &window;
      menu.AppData = scene.Find("AppData");
      const auto image = [&window](const std::string& name) {
        SceneObject& object = window.AddChild(name);
        object.AddComponent<Image>();
        return &object;
      };
      const auto button = [&window](const std::string& name) {
        SceneObject& object = window.AddChild(name);
        object.AddComponent<Button>();
        return &object;
      };
      menu.PracticeButton = button("Practice");
      menu.TestButton = button("Test");
      menu.ExplainCheckImage = image("Explain");
      menu.TestCheckImage = image("TestCheck");
      // The order matters: entry i must be the image "Count" + i, as the colour check below goes
      // by that name.
      for (int i = 0; i < 5; ++i) menu.PracticeCount.push_back(image("Count" + std::to_string(i)));
    });
    host.Step();
    auto& store = *host.Object("AppData").GetComponent<ApplicationData>();
    // Progress is written for lesson 2, the same index the menu is given below.
    if (test.explained) store.SetExplainFinished(2);
    for (int i = 0; i < test.practice; ++i) store.IncLessonPracticeCnt(2);
    if (test.passed) store.SetTestFinished(2);
    auto& menu = *host.Object("Progress").GetComponent<TimaAtackMenu>();
    EXPECT_EQ(FadeGroup::AlphaAt(host.Object("Progress")), 0.0f);  // the scene's state stays
    // The lesson is chosen and its progress stored before the window is enabled; the step
    // afterwards lets the window show before anything is checked.
    menu.SetLessonIndex(2);
    menu.EnableWindow();
    host.Step();
    EXPECT_TRUE(host.IsShown("Progress"));
    EXPECT_EQ(host.Object("Progress/Practice").GetComponent<Button>()->interactable,
              test.explained);
    EXPECT_EQ(host.Object("Progress/Test").GetComponent<Button>()->interactable,
              test.practice == 5);
    // The marks fill from the front: with two practices Count0 and Count1 have the on colour and
    // Count2 to Count4 the off colour.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(host.Object("Progress/Count" + std::to_string(i)).GetComponent<Image>()->color,
                i < test.practice ? menu.markOnColor : menu.markOffColor);
    }
    EXPECT_EQ(host.Object("Progress/Explain").GetComponent<Image>()->color,
              test.explained ? menu.markOnColor : menu.markOffColor);
    EXPECT_EQ(host.Object("Progress/TestCheck").GetComponent<Image>()->color,
              test.passed ? menu.markOnColor : menu.markOffColor);
  }
}

}  // namespace
}  // namespace zorvella
