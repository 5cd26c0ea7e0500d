/*
 * Checks that what is written to the store outlives a restart of the host, and that the scene
 * takes its language from the device. The first test sets values through one ApplicationData,
 * restarts, and reads them back through the store of the new scene, so the saved files are the
 * only link between the two. The review request is the exception: the title uses it up on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/LocalityController.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/FileSystem.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

ApplicationData& StoreOf(HeadlessHost& host) {
  ApplicationData* store = host.Object("AppData").GetComponent<ApplicationData>();
  // EXPECT_NE because GoogleTest's ASSERT macros need a function that returns void.
  EXPECT_NE(store, nullptr);
  return *store;
}

TEST(PersistenceFlowTest, ProgressAppearanceRankingsOptionsAndTheReviewStateSurviveARestart) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  // Nothing has been stored yet, so the store itself must create its files at the start.
  for (const char* file : ApplicationData::kSaveFiles) {
    EXPECT_TRUE(host.files().FileExists(host.dataDir() + file)) << file;
  }
  ApplicationData& store = StoreOf(host);
  EXPECT_EQ(store.BasePath(), host.dataDir());
  store.SetExplainFinished(0);
  for (int run = 0; run < 5; ++run) store.IncLessonPracticeCnt(0);
  store.SetTestFinished(0);
  store.SetSorobanParam(20, 8, Color{0.1f, 0.2f, 0.3f, 1.0f});
  // The slower time goes in first, so the order read back shows sorting: 2345 gets rank 1 and 3456
  // rank 2. The Japanese name also shows that UTF-8 survives the file.
  store.AddRanking(2, "そろばん", 3456);
  store.AddRanking(2, "Ann", 2345);
  store.SetRateReqFlg();
  store.SetFullAdReqFlg();
  store.SetFurigana(false);
  store.SetSoundOn(false);
  store.SetSoundVolume(35);

  host.Restart();
  host.Step();
  // Fetched again because `store` refers to the scene from before the restart.
  ApplicationData& again = StoreOf(host);
  EXPECT_TRUE(again.GetExplainFinished(0));
  EXPECT_EQ(again.GetLessonPracticeCnt(0), 5);
  EXPECT_TRUE(again.GetLessonPracticeFinished(0));
  EXPECT_TRUE(again.GetTestFinished(0));
  EXPECT_TRUE(again.GetLessonEnabled(1));
  // Only lesson 0 was passed, so lesson 1 is open and lesson 2 is not.
  EXPECT_FALSE(again.GetLessonEnabled(2));
  EXPECT_EQ(again.GetSorobanPosi(), 20);
  EXPECT_EQ(again.GetSorobanScale(), 8);
  EXPECT_EQ(again.GetSorobanColor(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
  EXPECT_EQ(again.GetRankingList(2), (std::vector<ApplicationData::TimeAttackResult>{
                                         {"Ann", 2345, 1}, {"そろばん", 3456, 2}}));
  // The request survived the restart: the title found it, consumed it and opened the dialog.
  EXPECT_FALSE(again.GetRateReqFlg());
  EXPECT_TRUE(host.IsShown("RateDialog"));
  // Set before the restart like the review request, yet expected to be gone, with no dialog to
  // show for it.
  EXPECT_FALSE(again.GetFullAdReqFlg());
  EXPECT_FALSE(again.GetFurigana());
  EXPECT_FALSE(again.GetSoundOn());
  EXPECT_EQ(again.GetSoundVolume(), 35);
  // Anything above Info, such as a complaint while loading, fails the test even if the values came
  // out right.
  for (const LogEntry& entry : host.log()) {
    EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
  }
}

TEST(PersistenceFlowTest, TheSceneDecidesTheLanguageFromTheDevice) {
  // Korean stands for the languages that are not Japanese, which get English.
  for (const auto& [language, japanese] :
       {std::pair{SystemLanguage::Japanese, true}, std::pair{SystemLanguage::Korean, false}}) {
    HeadlessHost::Options options;
    options.language = language;
    HeadlessHost host(BuildApplicationScene, options);
    const LocalityController* controller = LocalityController::Find(host.scene());
    ASSERT_NE(controller, nullptr);
    // With no override in force, IsJapanese can only reflect the device language.
    EXPECT_FALSE(controller->ForceEnglish);
    EXPECT_EQ(controller->IsJapanese, japanese);
  }
}

}  // namespace
}  // namespace zorvella
