/*
 * Plays the result window through the fixture's host: a run is opened, answers, category and time
 * are set, the window is enabled, and frames are stepped until its texts and buttons settle. The
 * tests then read objects by path and compare them with the expected texts, while the ranking
 * store shows what was saved. Names pass from the input field through the register button into
 * that store, and some tests restart the host to prove that they persist. Registered or added
 * times stay in the store between two openings within one test, so the order of openings matters
 * there.
 */
#include <string>
#include <vector>

#include "TimeAttackFixture.h"
#include "core/Misc.h"
#include "platform/Button.h"
#include "platform/FileSystem.h"
#include "platform/TextInput.h"

namespace zorvella {
namespace {

using TimeAttackResultTest = TimeAttackFixture;

// The result window filled as the run fills it, then stepped past its marks.
class ResultWindowTest : public TimeAttackFixture {
 protected:
  // Clearing comes before the answers because one test may call this several times, each with a
  // new set. The 60 steps are one second, which takes the window past the 0.7 s at which its texts
  // and buttons appear.
  void Show(const std::vector<bool>& answers, int category, int time) {
    OpenRun();
    result().ClearResult();
    for (bool answer : answers) result().SetResult(answer);
    result().SetCategory(category);
    result().SetTime(time);
    result().SetEnableWindow();
    Misc::SetObjectEnable(&result().gameObject());  // as the run shows it
    host->Step(60);
  }
  // The run is always started in category 0; the category that counts for the ranking is the one
  // set on the result afterwards.
  void OpenRun() {
    OpenTimeAttack();
    run().StartTimeAttack(0);
    host->Step(200);
  }
  // Reads whether the button accepts taps, which is separate from whether it is shown.
  bool SetIsOn() {
    return host->Object(ResultPath("RegisterButton")).GetComponent<Button>()->interactable;
  }
  TextInput& name() { return Behaviour<TextInput>(ResultPath("NameInput")); }
};

TEST_F(ResultWindowTest, TheOutcomeDecidesTimeNoticeAndButtons) {
  // Times are in hundredths of a second: 6532 is 65.32 s, shown as 01:05:32.
  struct Case {
    const char* what;
    std::vector<int> stored;  // times already ranked in category 1
    std::vector<bool> answers;
    int time;
    const char* timeText;
    const char* notice;
    bool nameEntry;
  };
  const std::vector<bool> allRight(10, true);
  std::vector<bool> oneWrong(10, true);
  oneWrong[7] = false;
  // The expected rank is one more than the number of strictly faster times. 1200 has one faster
  // time and gets Rank2 despite the tie, 2000 has four and gets Rank5, and 2100 has five and falls
  // out.
  const std::vector<int> five = {1000, 1200, 1500, 1800, 2000};
  const Case cases[] = {
      {"a wrong answer",
       {},
       oneWrong,
       6532,
       "No record",
       "Be careful not to make\n a mistake.",
       false},
      {"an empty ranking",
       {},
       allRight,
       6532,
       "01:05:32(Rank1)",
       "Ranked in! Register your name!",
       true},
      {"between two times", five, allRight, 1100, "00:11:00(Rank2)",
       "Ranked in! Register your name!", true},
      {"a tie", five, allRight, 1200, "00:12:00(Rank2)", "Ranked in! Register your name!", true},
      {"a tie with the fifth", five, allRight, 2000, "00:20:00(Rank5)",
       "Ranked in! Register your name!", true},
      {"slower than the fifth", five, allRight, 2100, "00:21:00", "No ranked..", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Each case needs a ranking that holds just its own times. With 1000 left over from the case
    // before, 1100 would come third, not second.
    Start(SystemLanguage::English);
    for (int time : test.stored) store().AddRanking(1, "x", time);
    // A copy taken before the window opens, so the last check can detect a write made merely by
    // showing it.
    const auto before = store().GetRankingList(1);
    Show(test.answers, 1, test.time);
    EXPECT_EQ(Text(ResultPath("TimeText")), test.timeText);
    EXPECT_EQ(Text(ResultPath("NoticeText")), test.notice);
    EXPECT_EQ(Shown(ResultPath("NameInput")), test.nameEntry);
    EXPECT_EQ(Shown(ResultPath("RegisterButton")), test.nameEntry);
    // Name entry is left only by registering: Retry and Exit wait for it.
    EXPECT_EQ(Shown(ResultPath("RetryNewButton")), !test.nameEntry);
    EXPECT_EQ(Shown(ResultPath("FinishButton")), !test.nameEntry);
    if (test.nameEntry) {
      EXPECT_FALSE(SetIsOn());
    }
    EXPECT_EQ(store().GetRankingList(1), before);  // nothing is written before Set
  }
}

TEST_F(ResultWindowTest, JapaneseTextsComeFromTheWindowsOwnFields) {
  Start(SystemLanguage::Japanese);
  std::vector<bool> oneWrong(10, true);
  oneWrong[0] = false;
  Show(oneWrong, 0, 1234);
  EXPECT_EQ(Text(ResultPath("TimeText")), "記録なし");
  EXPECT_EQ(Text(ResultPath("NoticeText")), "計算を間違えないように\n注意しよう！");
  // These fill all five places, so 1500 misses and 900 gets in. Nothing is registered between the
  // two openings, so both meet the same ranking.
  for (int time : {1000, 1100, 1200, 1300, 1400}) store().AddRanking(0, "x", time);
  Show(std::vector<bool>(10, true), 0, 1500);
  EXPECT_EQ(Text(ResultPath("NoticeText")), "5位以内を目指してがんばろう!");
  Show(std::vector<bool>(10, true), 0, 900);
  EXPECT_EQ(Text(ResultPath("NoticeText")), "ランクイン！名前を登録しよう！");
}

// Sets the window up by hand because Show would already step past the moment tested here. Time and
// category can stay unset, since one wrong answer gives no record.
TEST_F(ResultWindowTest, TextsAndButtonsWaitForTheFirstMarkToFinish) {
  OpenRun();
  result().ClearResult();
  // Answers count from 0 and slots from 1, so the wrong answer at index 3 appears in Slot4.
  for (int i = 0; i < 10; ++i) result().SetResult(i != 3);
  result().SetEnableWindow();
  Misc::SetObjectEnable(&result().gameObject());
  host->Step(36);  // 0.6 s of 0.7
  EXPECT_EQ(Text(ResultPath("TimeText")), "");
  EXPECT_FALSE(Shown(ResultPath("RetryNewButton")));
  EXPECT_TRUE(Shown(ResultPath("Slot4/Batsu")));
  EXPECT_FALSE(Shown(ResultPath("Slot4/MaruE")));
  EXPECT_TRUE(Shown(ResultPath("Slot3/MaruE")));  // English shows the check mark
  // 44 steps in all, about 0.73 s, just past the mark.
  host->Step(8);
  EXPECT_EQ(Text(ResultPath("TimeText")), "No record");
  EXPECT_TRUE(Shown(ResultPath("RetryNewButton")));
}

TEST_F(ResultWindowTest, SetFollowsTheNameAndRegistersItAsTyped) {
  Show(std::vector<bool>(10, true), 2, 4321);
  host->Tap(ResultPath("NameInput"));
  EXPECT_TRUE(name().focused());
  host->TypeText("A");
  host->Step();
  EXPECT_TRUE(SetIsOn());
  host->PressBackspace();
  host->Step();
  EXPECT_FALSE(SetIsOn());  // typed and deleted again
  host->TypeText("  ");
  host->Step();
  EXPECT_TRUE(SetIsOn());  // spaces are a name
  host->Tap(ResultPath("RegisterButton"));
  // No step follows the tap, so the entry must be stored and the buttons switched by the time Tap
  // returns.
  EXPECT_EQ(store().GetRankingList(2),
            (std::vector<ApplicationData::TimeAttackResult>{{"  ", 4321, 1}}));
  EXPECT_TRUE(Shown(ResultPath("RetryNewButton")));
  EXPECT_TRUE(Shown(ResultPath("FinishButton")));
  EXPECT_FALSE(Shown(ResultPath("NameInput")));
  EXPECT_FALSE(Shown(ResultPath("RegisterButton")));
  EXPECT_EQ(Text(ResultPath("NoticeText")), "");
  EXPECT_EQ(Text(ResultPath("TimeText")), "00:43:21(Rank1)");
  EXPECT_FALSE(name().focused());  // typing goes nowhere once the field is gone
}

TEST_F(ResultWindowTest, TheNameHoldsTenUtf16UnitsAndAJapaneseNameComesThroughTheIme) {
  Show(std::vector<bool>(10, true), 0, 5000);
  host->Tap(ResultPath("NameInput"));
  host->ComposeText("やまだ");
  host->Step();
  EXPECT_EQ(name().text(), "");
  EXPECT_FALSE(SetIsOn());  // a composition is not text yet
  host->TypeText("山田");
  host->TypeText("花子さん😀😀");
  host->Step();
  // 山田花子さん is 6 units and each emoji 2: ten in all, so the x typed next no longer fits.
  EXPECT_EQ(name().text(), "山田花子さん😀😀");
  host->TypeText("x");
  host->Step();
  EXPECT_EQ(name().text(), "山田花子さん😀😀");
  host->Tap(ResultPath("RegisterButton"));
  // After the restart the name can only come from what was saved.
  host->Restart();
  host->Step();
  EXPECT_EQ(store().GetRankingList(0).at(0).name, "山田花子さん😀😀");
}

TEST_F(ResultWindowTest, ANameXmlCannotCarryIsStoredSoThatItReadsBack) {
  Show(std::vector<bool>(10, true), 0, 5000);
  host->Tap(ResultPath("NameInput"));
  host->TypeText(std::string("a\x01<b>&") + "\x7f");
  host->Step();
  host->Tap(ResultPath("RegisterButton"));
  host->Restart();
  host->Step();
  const auto list = store().GetRankingList(0);
  // Stops the test on an empty list, before the entry is indexed.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NE(list[0].name.find("<b>&"), std::string::npos);
  EXPECT_EQ(list[0].time, 5000);
}

// What the field shows is what the ranking keeps across a restart: what a line cannot keep or
// show again (control characters, line breaks, U+FFFE, U+FFFF) is never taken.
TEST_F(ResultWindowTest, ATypedNameReadsTheSameAfterARestart) {
  struct Case {
    std::string typed;
    std::string shown;
  };
  // The second literal is split because a hex escape takes every hex digit after it, so the b
  // would otherwise become part of the escape.
  const std::vector<Case> cases = {
      {"Ken", "Ken"},
      {"a\x01" "b\x1b", "ab"},
      {"x\r\ny", "xy"},
      {"c\rd", "cd"},
      {"t\tu", "tu"},
      {"\xEF\xBF\xBEv\xEF\xBF\xBF", "v"},
      {"<b>&\x7f\xC2\x85", "<b>&"},
  };
  std::vector<std::string> shown;
  // All cases share one ranking and one time. Nothing is ever faster than 5000, so name entry
  // opens each time, and the final comparison needs all seven entries kept in the order they were
  // registered.
  for (const Case& c : cases) {
    Show(std::vector<bool>(10, true), 0, 5000);
    host->Tap(ResultPath("NameInput"));
    host->TypeText(c.typed);
    host->Step();
    EXPECT_EQ(name().text(), c.shown);
    // Read before the tap, since registering removes the field.
    shown.push_back(name().text());
    host->Tap(ResultPath("RegisterButton"));
    host->Step();
  }
  host->Restart();
  host->Step();
  std::vector<std::string> stored;
  for (const auto& entry : store().GetRankingList(0)) stored.push_back(entry.name);
  EXPECT_EQ(stored, shown);
}

}  // namespace
}  // namespace zorvella
