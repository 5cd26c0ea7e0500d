/*
 * Every practice and test window of the seven lessons is checked in one language per run: hidden
 * at first, with the right captions, then opened to its starting panel and closed again. Captions
 * are read while the window is still hidden, and the titles and panel after it opens.
 */
#include <string>
#include <vector>

#include "LessonFlow.h"

namespace zorvella {
namespace {

// What a button reads can differ from its object name: "Finish" shows "Exit" in English.
struct Caption {
  const char* button;
  const char* english;
  const char* japanese;  // as the scene gives it
  bool practiceOnly;
};

const std::vector<Caption> kCaptions = {
    {"Start", "Start", "はじめる", false},   {"Finish", "Exit", "おわる", false},
    {"Answer", "Answer", "こたえる", false}, {"RetryNew", "ReStart", "もういちど", false},
    {"Hint", "Hint", "ヒント", true},        {"RetryWrong", "Retry", "まちがい", true},
};

class LanguageTest : public LessonFlow, public ::testing::WithParamInterface<SystemLanguage> {
 protected:
  LanguageTest() : LessonFlow(GetParam()) {}
  bool Japanese() const { return GetParam() == SystemLanguage::Japanese; }
};

TEST_P(LanguageTest, WindowsShowTheTitleAndCaptionsOfTheLanguageAndStartHidden) {
  for (int lesson = 1; lesson <= 7; ++lesson) {
    for (const bool practice : {true, false}) {
      const std::string window =
          practice ? LessonScene::Practice(lesson) : LessonScene::Test(lesson);
      SCOPED_TRACE(window);
      EXPECT_FALSE(host_.IsShown(window));
      for (const Caption& c : kCaptions) {
        // Hint and RetryWrong are looked up in practice windows alone, so a test window has four
        // captions checked and a practice window six.
        if (c.practiceOnly && !practice) continue;
        EXPECT_EQ(host_.Text(window + "/" + c.button), Japanese() ? c.japanese : c.english);
      }
      Open(window);
      // The two titles are separate objects, and exactly one of them may show.
      EXPECT_EQ(host_.IsShown(window + "/TitleText"), Japanese());
      EXPECT_EQ(host_.IsShown(window + "/TitleTextE"), !Japanese());
      EXPECT_EQ(host_.Text(window + "/Result/Title"), Japanese() ? "けっか" : "Results");
      // The opening panel.
      EXPECT_TRUE(host_.IsShown(window + "/TitlePanel"));
      EXPECT_TRUE(host_.IsShown(window + "/Start"));
      EXPECT_TRUE(host_.IsShown(window + "/Finish"));
      EXPECT_FALSE(host_.IsShown(window + "/Answer"));
      EXPECT_FALSE(host_.IsShown(window + "/RetryNew"));
      EXPECT_FALSE(host_.IsShown(window + "/Result"));
      EXPECT_FALSE(host_.IsShown(window + "/Problem0"));
      // All fourteen windows share one host, so each is closed before the next opens.
      Close(window);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageTest,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::Japanese),
                         LanguageName);

}  // namespace
}  // namespace zorvella
