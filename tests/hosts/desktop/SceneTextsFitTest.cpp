// Every text of every window, as built and put into either language, is large enough to read on
// a phone 390 pixels wide (26 units are 14 CSS pixels there) and fits its box, measured with the
// fonts and the line breaking the desktop draws with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FaceMeasure.h"
#include "anzan/AnzanTexts.h"
#include "coach/BoardFade.h"
#include "coach/Technique.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "progress/LadderProgress.h"
#include "review/ReviewPractice.h"
#include "scene/ApplicationScene.h"
#include "support/BareKanji.h"

namespace zorvella {
namespace {

constexpr float kSmallestText = 26.0f;

// Calls `visit` with every label that has a text, in the scene as built in `language`.
void ForEachText(SystemLanguage language,
                 const std::function<void(const std::string&, const TextLabel&)>& visit) {
  HeadlessHost::Options options;
  options.language = language;
  HeadlessHost host(BuildApplicationScene, options);
  host.Step();
  std::vector<std::pair<std::string, const TextLabel*>> labels;
  CollectLabels(host.scene().root(), "", labels);
  for (const auto& [path, label] : labels) {
    if (label->text().empty()) continue;
    SCOPED_TRACE(path + ": " + label->text());
    visit(path, *label);
  }
}

TEST(SceneTextsFit, EveryTextIsLargeEnoughAndFitsItsBoxInBothLanguages) {
  FaceMeasure faces;
  if (!faces.Open()) GTEST_SKIP() << "no font found";
  for (const SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
    ForEachText(language, [&faces](const std::string&, const TextLabel& label) {
      const float scale = std::fabs(label.transform().lossyScale().y);
      EXPECT_GE(label.fontSize * scale, kSmallestText);
      ExpectFits(faces, label);
    });
  }
}

// A Japanese text that runs over its box's width wraps between phrases only, so it carries the
// break marks scripts/phrases writes; without them its lines break inside words (そろ/ばん).
TEST(SceneTextsFit, JapaneseTextsWrapOnlyBetweenPhrases) {
  FaceMeasure faces;
  if (!faces.Open()) GTEST_SKIP() << "no font found";
  ForEachText(SystemLanguage::Japanese, [&faces](const std::string&, const TextLabel& label) {
    const std::vector<TextLine> lines = faces.Measure(label).lines;
    const size_t inside = LineBeginningInsidePhrase(label.DrawnText(), lines);
    EXPECT_EQ(inside, lines.size())
        << "line " << inside + 1 << " begins inside a phrase: "
        << label.DrawnText().substr(lines[std::min(inside, lines.size() - 1)].begin);
  });
}

// Every kanji of every window's Japanese text, as built, has its reading. The explanation pages
// keep their content files' own (a word's first use on a page).
TEST(SceneTextsFit, JapaneseTextsHaveAReadingOverEveryKanji) {
  ForEachText(SystemLanguage::Japanese, [](const std::string& path, const TextLabel& label) {
    if (label.literal || path.find("/Explain") != std::string::npos) return;
    const std::u32string bare = BareKanji(label.DrawnText());
    EXPECT_EQ(bare, U"") << Utf8(bare) << " without a reading";
  });
}

// What the windows write into their labels while they run fits as well, at its longest: a
// technique's count and label, a time and a calendar day after years of practice, and the
// review's note with the techniques a series of five trained (three groups).
TEST(SceneTextsFit, TextsWrittenWhileRunningFitTheirBoxes) {
  FaceMeasure faces;
  if (!faces.Open()) GTEST_SKIP() << "no font found";
  coach::TechniqueSet trained;
  for (const coach::TechniqueId id :
       {coach::TechniqueId::TenPlus8, coach::TechniqueId::TenMinus3,
        coach::TechniqueId::TenPlusWithFive, coach::TechniqueId::TenMinusWithFive,
        coach::TechniqueId::CarryOnto4}) {
    trained.set(static_cast<size_t>(coach::IndexOf(id)));
  }
  struct Case {
    std::string_view where;  // the label's path ends so, under a window of that name
    std::string_view window;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"/Counts", "Progress", "◯999"},
      {"/Label", "Techniques", "past a 0"},
      {"/Fastest", "Progress", "999.99びょう"},
      {"/Date", "Progress", "28"},
      {"/Count", "Calendar", "999"},
      {"/CountText", "ResultWindow", "10 of 10 right · tap a mark to see it"},
      {"/PauseButton/Caption", "ResultWindow", "つづける"},
      {"/PauseButton/Caption", "ResultWindow", "Go on"},
      {"/CountText", "ResultWindow", "10もん せいかい\u3000○×を\u200bおしてみよう"},
      {"/NoticeText", "Review",
       "間違えた問題を\nもう一度やってみよう！\n" + TrainedTechniquesText(trained, true)},
      {"/NoticeText", "Review",
       "Try wrong problem again!\n" + TrainedTechniquesText(trained, false)},
      {"/NoticeText", "Review", "全問正解！\nよくがんばりました！\n" + FlashSuggestion(true)},
      {"/NoticeText", "Review", "All correct answers!\n" + FlashSuggestion(false)},
      // The ladder on the progress screen, its longest names and records.
      {"/Level0", "Ladder", "10{級|きゅう} ◯"},
      {"/Level19", "Ladder", "10th dan △"},
      {"/Level3", "Ladder", "Grade 10 ◯"},
      {"/Record0", "Ladder", "100てん 99かい"},
      {"/Record0", "Ladder", "100 (99 tests)"},
      {"/Note", "Ladder", ladder_progress::Note({99999, 99999}, true)},
      {"/Note", "Ladder", ladder_progress::Note({99999, 99999}, false)},
      // Hidden beads: how much of the board shows, and the number the board held.
      {"/SightText", "HiddenBeads", "そろばん：ぜんぶ みえる"},
      {"/SightText", "HiddenBeads", "Board: frame only"},
      {"/BoardSaidText", "HiddenBeads", "さっきの そろばん：99999"},
      {"/BoardSaidText", "HiddenBeads", "Last board: 99999"},
      {"/NoticeText", "HiddenBeads",
       "全問正解！\nよくがんばりました！\n" +
           anzan_text::FurthestLine(coach::BoardSight::FrameOnly, true)},
      // The coach's longest phrases, with their readings.
      {"/Coach/Note/PhraseText", "Practice7",
       "となりが\u200b9なので、\u200b9を\u200bはらって、\nそのとなりに\u200b1を\u200b入れる"},
      {"/Coach/Note/PhraseText", "Practice7",
       "となりが\u200b0なので、\u200bそのとなりの\n1を\u200bはらって、\u200b9を\u200b入れる"},
      {"/Coach/Note/PhraseText", "Practice7", "5をはらう：\n4を入れて、5をはらう"},
      {"/Coach/Note/PhraseText", "Practice7",
       "The next rod is 0: take 1 from the rod after, put in 9."},
      // The same phrases under the results' Show me.
      {"/ReplayText", "ResultWindow",
       "となりが\u200b0なので、\u200bそのとなりの\n1を\u200bはらって、\u200b9を\u200b入れる"},
      {"/ReplayText", "ResultWindow", "5をはらう：\n4を入れて、5をはらう"},
      {"/ReplayText", "ResultWindow", "The next rod is 0: take 1 from the rod after, put in 9."},
  };
  HeadlessHost host(BuildApplicationScene, HeadlessHost::Options{});
  host.Step();
  std::vector<std::pair<std::string, const TextLabel*>> labels;
  CollectLabels(host.scene().root(), "", labels);
  for (const Case& c : cases) {
    int measured = 0;
    for (const auto& [path, built] : labels) {
      if (!path.ends_with(c.where) || path.find(c.window) == std::string::npos) continue;
      SCOPED_TRACE(path + ": " + c.text);
      TextLabel& label = *host.scene().Find(path.substr(1))->GetComponent<TextLabel>();
      label.SetText(c.text);
      ExpectFits(faces, label);
      ++measured;
    }
    EXPECT_GT(measured, 0) << "no label " << c.where << " under " << c.window;
  }
}

}  // namespace
}  // namespace zorvella
