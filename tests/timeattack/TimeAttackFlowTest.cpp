/*
 * Plays time attack through the application scene by taps and typed text, and checks what reaches
 * the screen, the store and the ranking file. One test carries a clean run from the result window
 * to the board and over a restart to the digit selection. The other gives one wrong answer and
 * compares the ranking file before and after.
 */
#include <string>

#include "TimeAttackFixture.h"
#include "platform/FileSystem.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

// The whole application, entered from the title.
class TimeAttackFlowTest : public TimeAttackFixture {
 protected:
  void SetUp() override {
    Start(SystemLanguage::English, RuntimePlatform::Other, BuildApplicationScene);
    host->Step(30);
  }
};

std::string ReadFile(HeadlessHost& host, const char* file) {
  std::string text;
  host.files().ReadFile(host.dataDir() + file, text);
  return text;
}

TEST_F(TimeAttackFlowTest, ARankedRunIsRegisteredListedAndIsTheBestTimeAfterARestart) {
  StartRun(2);
  AnswerAll();
  host->Step(60);
  const std::string time = Text(ResultPath("TimeText"));
  // The text is the time in 8 characters followed by the rank in 7, as in "01:05:32(Rank1)". The
  // later checks cut the first 8 out again, so the test stops here if there is no rank.
  ASSERT_EQ(time.substr(time.size() - 7), "(Rank1)");
  host->Tap(ResultPath("NameInput"));
  host->TypeText("Ann");
  // The register button follows the name at a step, so the tap on it must come after one.
  host->Step();
  host->Tap(ResultPath("RegisterButton"));
  host->Tap(ResultPath("FinishButton"));
  EXPECT_TRUE(Shown("TimeAttackWindow/Menu"));
  EXPECT_FALSE(Shown("Title"));

  host->Tap("TimeAttackWindow/Menu/RankingButton");
  host->Step();
  host->Tap("TimeAttackWindow/Ranking/Category2");
  host->Step();
  SceneObject& rows = host->Object("TimeAttackWindow/Ranking/RankingContents");
  ASSERT_EQ(rows.childCount(), 1);
  const std::string row = rows.child(0)->Path();
  EXPECT_EQ(Text(row + "/RankText"), "1");
  EXPECT_EQ(Text(row + "/TimeText"), time.substr(0, 8));
  EXPECT_EQ(Text(row + "/NameText"), "Ann");
  host->Tap("TimeAttackWindow/Ranking/BackButton");
  host->Tap("TimeAttackWindow/Menu/BackButton");
  host->Step(30);
  EXPECT_FALSE(Shown("TimeAttackWindow"));
  EXPECT_TRUE(Shown("Title"));

  host->Restart();
  host->Step(30);
  // The restart replaces what was on screen; the expected time is still at hand because it was
  // copied into a local string.
  OpenTimeAttack();
  host->Tap("TimeAttackWindow/Menu/StartButton");
  host->Step();
  host->Tap("TimeAttackWindow/DigitSelect/Category2");
  EXPECT_EQ(Text("TimeAttackWindow/DigitSelect/BestTimeText"), time.substr(0, 8));
  ExpectCleanLog();
}

TEST_F(TimeAttackFlowTest, ARunWithOneWrongAnswerHasNoRecordAndWritesNothing) {
  const std::string before = ReadFile(*host, ApplicationData::RANKING_FILE);
  StartRun(0);
  // The wrong answer is picked by index from 0 while the slots count from 1, so 6 here is Slot7
  // below.
  AnswerAll(6);
  host->Step(60);
  EXPECT_EQ(Text(ResultPath("TimeText")), "No record");
  EXPECT_TRUE(Shown(ResultPath("Slot7/Batsu")));
  EXPECT_FALSE(Shown(ResultPath("NameInput")));
  host->Tap(ResultPath("FinishButton"));
  EXPECT_EQ(ReadFile(*host, ApplicationData::RANKING_FILE), before);
  EXPECT_TRUE(store().GetRankingList(0).empty());
}

}  // namespace
}  // namespace zorvella
