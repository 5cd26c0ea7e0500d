/*
 * Walks the headless application through its screens and fails for every drawn text that holds the
 * other language. The check reads the host's draw list at the moment it is called, so each test
 * first taps or steps to a screen and then checks it. One bool parameter picks both the system
 * language given to the host and the kind of text that counts as foreign.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Utf8.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

// Covers Japanese punctuation and kana, the common ideographs and the full-width forms. A sign
// such as × (U+00D7) lies outside all three ranges, so an English screen may show it.
bool IsJapaneseCharacter(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// What a person who cannot read the other language would stumble over on the screen.
std::vector<std::string> ForeignTexts(const DrawList& list, bool japanese) {
  std::vector<std::string> foreign;
  for (const DrawCommand& command : list.commands()) {
    if (command.kind != DrawKind::Text) continue;
    const std::string text(command.text);
    if (japanese) {
      // Digits and the product's name are fine; a word of two Latin letters is English.
      std::string letters;
      // The added space closes a word that ends the text: for "OK" it triggers the check of the
      // two collected letters, which would otherwise be dropped.
      for (char c : text + " ") {
        // The bytes of Japanese characters can be negative as plain char, which isalpha does not
        // accept, hence the cast.
        if (std::isalpha(static_cast<unsigned char>(c))) {
          letters += c;
          continue;
        }
        // The whole run of letters is compared, case included. A text is listed once for each
        // foreign word here, while the English branch stops at its first foreign character.
        if (letters.size() >= 2 && letters != "Zorvella") foreign.push_back(text);
        letters.clear();
      }
    } else {
      size_t at = 0;
      while (at < text.size()) {
        // The loop has no step of its own and relies on this call to move `at` forward. A position
        // that yields no character is passed over, not reported.
        const auto c = DecodeUtf8(text, at);
        if (c && IsJapaneseCharacter(*c)) {
          foreign.push_back(text);
          break;
        }
      }
    }
  }
  return foreign;
}

class LanguageFlowTest : public ::testing::TestWithParam<bool> {
 protected:
  // Static, because it runs in the initializer of host_, while the fixture is still being built.
  static HeadlessHost::Options Options() {
    HeadlessHost::Options options;
    options.language = GetParam() ? SystemLanguage::Japanese : SystemLanguage::English;
    return options;
  }

  // Reports without stopping the test, so one run lists all foreign texts of a screen and still
  // visits the later ones.
  void ExpectOnlyOwnLanguage(const char* screen) {
    for (const std::string& text : ForeignTexts(host_.drawList(), GetParam())) {
      ADD_FAILURE() << screen << " shows \"" << text << "\"";
    }
  }

  // Must stay above path_, which is built from it: members are initialized in the order they are
  // declared.
  HeadlessHost host_{BuildApplicationScene, Options()};
  LessonPathDriver path_{host_};
};

TEST_P(LanguageFlowTest, EveryScreenOfALessonSpeaksOnlyTheLanguageInUse) {
  host_.Step(30);
  ExpectOnlyOwnLanguage("the title");
  path_.OpenLesson(0);
  ExpectOnlyOwnLanguage("the lesson menu");

  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/LessonButton");
  const std::string pages = path_.PagesPath(0);
  // Ends when the finish button closes the pages; the limit of 20 keeps a page that never closes
  // from hanging the test.
  for (int page = 0; page < 20 && host_.IsShown(pages); ++page) {
    ExpectOnlyOwnLanguage("an explanation page");
    path_.Press(pages + (host_.IsShown(pages + "/FinButton") ? "/FinButton" : "/NextButton"));
  }

  const std::string practice = LessonPathDriver::PracticePath(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  ExpectOnlyOwnLanguage("the practice's opening");
  host_.Tap(practice + "/StartButton");
  host_.Tap(practice + "/HintButton");
  host_.Step(30);
  ExpectOnlyOwnLanguage("a practice problem with its hint");
  // The answer button is hidden while the hint bubble is open, so the bubble goes before the
  // series is answered.
  host_.Tap("HintBubble/Card");
  path_.AnswerSeries(practice, 5, 1);
  ExpectOnlyOwnLanguage("the practice's results");
  path_.Press(practice + "/FinishButton");

  auto& store = *host_.Object("AppData").GetComponent<ApplicationData>();
  // Stands in for five perfect series. The store is written behind the menu's back, so the lesson
  // is left and opened again before its test is started.
  for (int i = 0; i < 5; ++i) store.IncLessonPracticeCnt(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/BackButton");
  path_.OpenLesson(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/TestButton");
  ExpectOnlyOwnLanguage("the test's opening");
  host_.Tap(LessonPathDriver::TestPath(0) + "/StartButton");
  ExpectOnlyOwnLanguage("a test problem");
  path_.AnswerSeries(LessonPathDriver::TestPath(0), 10);
  ExpectOnlyOwnLanguage("the test's results");
}

TEST_P(LanguageFlowTest, TheTimeAttackTheSettingsAndTheReviewDialogSpeakOnlyTheLanguageInUse) {
  host_.Step(30);
  const std::string attack = "TimeAttackWindow";
  path_.Press("Title/TimeAttackButton");
  ExpectOnlyOwnLanguage("the time attack's menu");
  path_.Press(attack + "/Menu/RuleButton");
  EXPECT_TRUE(host_.IsShown(attack + "/Rules"));
  ExpectOnlyOwnLanguage("the rules");
  path_.Press(attack + "/Rules/FinButton");
  path_.Press(attack + "/Menu/RankingButton");
  EXPECT_TRUE(host_.IsShown(attack + "/Ranking"));
  ExpectOnlyOwnLanguage("the ranking board");
  path_.Press(attack + "/Ranking/BackButton");
  path_.Press(attack + "/Menu/StartButton");
  EXPECT_TRUE(host_.IsShown(attack + "/DigitSelect"));
  ExpectOnlyOwnLanguage("the digit selection");
  path_.Press(attack + "/DigitSelect/StartButton");
  ExpectOnlyOwnLanguage("the countdown");
  // 240 steps outlast the countdown, as the next line confirms.
  host_.Step(60 * 4);
  EXPECT_TRUE(host_.IsShown(attack + "/Run"));
  ExpectOnlyOwnLanguage("a run");
  // No bead is moved between the taps: the answers only have to bring the run to its result.
  for (int i = 0; i < 10; ++i) host_.Tap(attack + "/Run/AnswerButton");
  host_.Step(60 * 2);
  ExpectOnlyOwnLanguage("a run's result");
  host_.Restart();
  host_.Step(30);
  path_.Press("Title/SettingButton");
  EXPECT_TRUE(host_.IsShown("SettingWindow"));
  ExpectOnlyOwnLanguage("the settings");

  // Sets the request directly, which in play takes a first pass of lesson 3's test; the restart
  // then opens on the dialog.
  host_.Object("AppData").GetComponent<ApplicationData>()->SetRateReqFlg();
  host_.Restart();
  host_.Step(30);
  EXPECT_TRUE(host_.IsShown("RateDialog"));
  ExpectOnlyOwnLanguage("the review dialog");
}

TEST_P(LanguageFlowTest, MentalArithmeticSpeaksOnlyTheLanguageInUse) {
  auto& store = *host_.Object("AppData").GetComponent<ApplicationData>();
  // The passed tests and the missing voice are set before the restart, so the application starts
  // up with both.
  store.SetTestFinished(0);
  store.SetTestFinished(1);
  host_.sound().hasVoice = false;  // the notice and the captions too
  host_.Restart();
  host_.Step(30);
  path_.Press("Title/AnzanButton");
  ExpectOnlyOwnLanguage("the ladder");
  const std::string flash = "AnzanFlash";
  path_.Press("AnzanLadder/TestButton");
  host_.Step(60 * 6);
  ExpectOnlyOwnLanguage("the number pad");
  for (int problem = 0; problem < 10; ++problem) {
    host_.Tap(flash + "/AnswerPanel/Key1");
    host_.Tap(flash + "/AnswerPanel/AnswerButton");
    host_.Step();
    // The panel is the same for each problem, so one look at it is enough.
    if (problem == 0) ExpectOnlyOwnLanguage("the verdict");
    host_.Tap(flash + "/JudgedPanel/NextButton");
    host_.Step(60 * 6);
  }
  ExpectOnlyOwnLanguage("a test's score");
  path_.Press(flash + "/ExitButton");
  path_.Press("AnzanLadder/ReadButton");
  host_.Step(60 * 2);
  ExpectOnlyOwnLanguage("a reading aloud without a voice");
}

// Bool() yields false and true, and the lambda turns them into readable suffixes, as in
// EveryScreenOfALessonSpeaksOnlyTheLanguageInUse/Japanese.
INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageFlowTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Japanese" : "English"; });

}  // namespace
}  // namespace zorvella
