#include "scene/LessonWindowsBuilder.h"

#include <functional>
#include <string>
#include <vector>

#include "anzan/BoardVeil.h"
#include "anzan/HiddenBeadsPractice.h"
#include "core/Misc.h"
#include "guidance/BeadCoach.h"
#include "lessons/HintShow.h"
#include "lessons/LessonTitlePanel.h"
#include "lessons/PracticeLesson.h"
#include "lessons/PracticeResult.h"
#include "lessons/TestLesson.h"
#include "lessons/TestResult.h"
#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"
#include "products/ProductLessonTable.h"
#include "review/ReviewPractice.h"
#include "scene/BoardBuilder.h"
#include "scene/CoachBuilder.h"
#include "scene/LessonTopics.h"
#include "scene/ProblemPanelBuilder.h"
#include "scene/ResultDetailsBuilder.h"
#include "scene/ResultSlotsBuilder.h"
#include "scene/SceneContext.h"
#include "scene/SeriesQuitBuilder.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr int kPracticeProblems = 5;
// Lesson 6 has only 16 different problems; ten still fit.
constexpr int kTestProblems = 10;
constexpr Rect kSheet = Box(kMargin, 600.0f, 660.0f, 560.0f);
constexpr float kRowBottom = 490.0f;
constexpr Rect kLeftButton = Box(kMargin, kRowBottom, 210.0f, kButtonHeight);
constexpr Rect kMiddleButton = Box(255.0f, kRowBottom, 210.0f, kButtonHeight);
constexpr Rect kRightButton = Box(480.0f, kRowBottom, 210.0f, kButtonHeight);
constexpr Rect kWideRightButton = Box(255.0f, kRowBottom, 435.0f, kButtonHeight);
constexpr float kNextLessonFont = 30.0f;
constexpr Color kHintPaper{1.0f, 0.97f, 0.84f, 1.0f};

// The two window titles: one shown in each language, left of the window's ×.
void AddTitles(SceneObject& window, const std::string& japanese, const std::string& english,
               float font, SceneObject*& titleJ, SceneObject*& titleE) {
  const Rect box = Box(kMargin, 1180.0f, 570.0f, 80.0f);
  for (bool isJapanese : {true, false}) {
    TextLabel& label = AddLabel(window, isJapanese ? "TitleText" : "TitleTextE",
                                isJapanese ? japanese : english, box, font);
    AddGroup(label.gameObject());
    (isJapanese ? titleJ : titleE) = &label.gameObject();
  }
}

// The card shown before a series starts, with what is about to happen.
SceneObject& AddOpeningPanel(SceneObject& window, const char* name, const std::string& japanese,
                             const std::string& english) {
  SceneObject& panel = AddCard(window, name, kSheet);
  AddGroup(panel);
  TextLabel& text =
      AddLabel(panel, "Text", japanese, Box(70.0f, 630.0f, 580.0f, 500.0f), kBodyFont + 2.0f);
  // The panel component sits on the card but points at the text inside it. The label starts with
  // the Japanese text, and only the English one is stored here.
  auto& local = panel.AddComponent<LessonTitlePanel>();
  local.TitleText = &text.gameObject();
  local.TitleText_E = english;
  return panel;
}

// The result card over the sheet: a title, the slots and the note under them.
struct ResultCard {
  // The pointers refer to objects owned by the scene, so this struct can be copied and dropped
  // once the result component has taken what it needs.
  SceneObject* window = nullptr;
  SceneObject* title = nullptr;
  SceneObject* notice = nullptr;
  ResultSlots slots;
};

// The slots' rows (a number over each mark), and the count ("4もん せいかい") under them.
float SlotsHeight(int slots) { return slots > 5 ? 300.0f : 136.0f; }
// AddResultCard and AddResultWindow both use this height, so the note begins exactly where the
// count strip ends.
constexpr float kCountHeight = 34.0f;

// The bottom of the result card and, in a lesson's practice, the "Take the test" button there.
constexpr float kCardBottom = 600.0f;
constexpr Rect kTakeTestButton = Box(180.0f, kCardBottom + 16.0f, 360.0f, 84.0f);

ResultCard AddResultCard(SceneObject& window, int slots, float noticeFont, float noticeBottom) {
  ResultCard card;
  card.window = &AddCard(window, "ResultWindow", kSheet);
  AddGroup(*card.window);
  card.title = &AddLabel(*card.window, "TitleText", "{結果|けっか}",
                         Box(70.0f, 1080.0f, 580.0f, 60.0f), kHeadingFont)
                    .gameObject();
  const float height = SlotsHeight(slots);
  card.slots = BuildResultSlots(*card.window, slots, Box(50.0f, 1060.0f - height, 620.0f, height));
  // The note stands under the slots' count ("4もん せいかい").
  const float noticeTop = 1060.0f - height - kCountHeight;
  TextLabel& notice = AddLabel(*card.window, "NoticeText", "",
                               Box(60.0f, noticeBottom, 600.0f, noticeTop - noticeBottom),
                               noticeFont, HorizontalAlign::Center, kAccentDark);
  notice.announced = true;
  card.notice = &notice.gameObject();
  return card;
}

// The result card with its result behaviour wired to it and to the window's own buttons, which
// the result window shows once its marks have finished.
template <class Result, class Window>
Result& AddResultWindow(SceneObject& window, Window& drill, const SceneContext& context, int slots,
                        float noticeFont = kBodyFont, float noticeBottom = kCardBottom) {
  ResultCard card = AddResultCard(window, slots, noticeFont, noticeBottom);
  auto& result = card.window->AddComponent<Result>();
  const float slotsBottom = 1060.0f - SlotsHeight(slots);
  BuildResultDetails(*card.window, card.slots.slots, *card.notice, *context.soroban,
                     Box(60.0f, slotsBottom - kCountHeight, 600.0f, kCountHeight));
  result.AppData = context.appData;
  result.TitleText = card.title;
  result.NoticeText = card.notice;
  result.ResultImage = card.slots.slots;
  result.RetryNewButton = drill.RetryNewButton;
  result.FinishButton = drill.FinishButton;
  if constexpr (requires { result.ResultTitleImage; }) {
    result.ResultTitleImage = card.slots.captions;
  }
  drill.ResultWindow = card.window;
  return result;
}

std::string LessonName(int lesson, bool japanese) {
  const std::string number = std::to_string(lesson + 1);
  return japanese ? "レッスン" + number : "Lesson " + number;
}

// The sheets are stacked in the same place, and their order in the vector matches their names,
// "Problem0" first. `lesson` selects the kind of panel and may also be kReviewPanel.
std::vector<SceneObject*> AddSheets(SceneObject& window, int lesson, int count) {
  std::vector<SceneObject*> panels;
  for (int i = 0; i < count; ++i) {
    panels.push_back(&BuildProblemPanel(window, "Problem" + std::to_string(i), lesson, kSheet));
  }
  return panels;
}

// The buttons both a practice and a test have, bound to the window's operations of the same
// names: Start and ReStart start a new series.
template <class Window>
void AddSeriesButtons(SceneObject& window, Window& drill, const char* restartCaption) {
  // Start and Answer share the wide place, since one is used before the series and the other
  // during it. Finish and the restart button take the outer places and leave the middle free for a
  // button only practices have.
  LabelButton& start = AddButton(window, "StartButton", "はじめる", kWideRightButton);
  LabelButton& answer = AddButton(window, "AnswerButton", "こたえる", kWideRightButton);
  LabelButton& retryNew = AddButton(window, "RetryNewButton", restartCaption, kRightButton);
  LabelButton& finish =
      AddButton(window, "FinishButton", "おわる", kLeftButton, ButtonStyle::Secondary);
  drill.StartButton = &start.gameObject();
  drill.AnswerButton = &answer.gameObject();
  drill.RetryNewButton = &retryNew.gameObject();
  drill.FinishButton = &finish.gameObject();
  // The handlers capture the component by reference, so it must outlive the buttons. Start and
  // restart lead to the same operation, which therefore has to work both on a fresh window and
  // after a finished series.
  OnClick(start, [&drill] { drill.OnClickStartButton(); });
  OnClick(retryNew, [&drill] { drill.OnClickStartButton(); });
  OnClick(answer, [&drill] { drill.OnClickAnswerButton(); });
  OnClick(finish, [&drill] { drill.OnClickFinishButton(); });
}

// The review's note names the techniques it trained under the note itself: six lines with
// readings for three groups.
constexpr float kReviewNoticeFont = 26.0f;

// What one series window shows besides what every window of its kind has.
struct SeriesLook {
  std::string name;
  std::string titleJ, titleE;
  std::string openingJ, openingE;
  int panels;  // the lesson of its problem panels, or kReviewPanel
  float titleFont = kHeadingFont;
};

// What every window of a kind (the practices, the tests) has alike.
template <class Drill>
struct SeriesKind {
  const char* openingName;
  SceneObject* Drill::*openingPanel;
  int problems;
  const char* restartCaption;
};

constexpr SeriesKind<PracticeWindow> kPracticeKind{
    "PracticeTitleWindow", &PracticeWindow::PracticeTitleWindow, kPracticeProblems,
    "{新|あたら}しい\u200b{問題|もんだい}"};
constexpr SeriesKind<TestWindow> kTestKind{"TestTitleWindow", &TestWindow::TestTitleWindow,
                                           kTestProblems, "もう\u200b一度"};

// The window of a series drill with what every series has, in this order: its titles, the
// opening card, the problem panels and the series buttons.
template <class Window, class Drill>
Window& AddSeriesWindow(SceneObject& parent, const SceneContext& context, const SeriesLook& look,
                        const SeriesKind<Drill>& kind) {
  SceneObject& window = AddWindow(parent, look.name);
  auto& drill = window.AddComponent<Window>();
  drill.ThisWindow = &window;
  drill.Soroban = context.soroban;
  drill.Admob = context.admob;
  AddTitles(window, look.titleJ, look.titleE, look.titleFont, drill.TitleText, drill.TitleTextE);
  drill.*kind.openingPanel =
      &AddOpeningPanel(window, kind.openingName, look.openingJ, look.openingE);
  drill.Problems = AddSheets(window, look.panels, kind.problems);
  AddSeriesButtons(window, drill, kind.restartCaption);
  return drill;
}

SeriesLook LessonPracticeLook(int lesson) {
  return {"Practice" + std::to_string(lesson + 1),
          LessonName(lesson, true) + " {練習|れんしゅう}",
          LessonName(lesson, false) + " Practice",
          "{練習問題|れんしゅうもんだい}を\u200b5{問|もん}{出|だ}します。\n\n"
          "そろばんで\u200b{答|こた}えを\u200b{入|い}れて、\n"
          "「こたえる」を\u200bおしましょう。\n\n"
          "わからない\u200bときは\n「ヒント」を\u200bおしてね。",
          "Here come five problems.\n\nSet each answer on the abacus\nand press Answer.\n\n"
          "Stuck? Press Hint.",
          lesson};
}

// `extend` adds what the drill has beyond a practice, before the quit confirmation goes over it.
template <class Practice>
DrillObjects BuildPracticeOf(SceneObject& parent, const SceneContext& context,
                             const SeriesLook& look, SceneObject& hintBubble,
                             const std::function<void(Practice&)>& extend = {}) {
  auto& practice = AddSeriesWindow<Practice>(parent, context, look, kPracticeKind);
  SceneObject& window = *practice.ThisWindow;
  practice.HintImage = &hintBubble;
  LabelButton& hint =
      AddButton(window, "HintButton", "ヒント", kLeftButton, ButtonStyle::Secondary);
  LabelButton& retryWrong = AddButton(window, "RetryWrongButton", "やり{直|なお}す", kMiddleButton,
                                      ButtonStyle::Secondary);
  practice.HintButton = &hint.gameObject();
  practice.RetryWrongButton = &retryWrong.gameObject();
  const bool review = look.panels == kReviewPanel;
  PracticeResult& result = AddResultWindow<PracticeResult>(
      window, practice, context, kPracticeProblems, review ? kReviewNoticeFont : kBodyFont,
      review ? kCardBottom : kTakeTestButton.center.y + kTakeTestButton.size.y * 0.5f);
  result.RetryWrongButton = practice.RetryWrongButton;
  result.StoresProgress = !review;
  LabelButton* takeTest = nullptr;
  if (!review) {
    // In the result card under the note, which then asks for the test.
    takeTest = &AddLocalButton(*practice.ResultWindow, "TakeTestButton", "テストへ",
                               "Take the test", kTakeTestButton);
    result.TakeTestButton = &takeTest->gameObject();
    OnClick(*takeTest, [&practice] { practice.OnClickFinishButton(); });
  }
  // With wrong answers, trying them again is what stands out; a perfect series asks a new one,
  // or the test once it is open.
  LabelButton& retryNew = *practice.RetryNewButton->template GetComponent<LabelButton>();
  result.onJudged.AddListener([&retryWrong, &retryNew, &result](bool allRight) {
    SetButtonStyle(retryWrong, allRight ? ButtonStyle::Secondary : ButtonStyle::Primary);
    SetButtonStyle(
        retryNew, allRight && !result.offersTest() ? ButtonStyle::Primary : ButtonStyle::Secondary);
  });
  // Lesson 1's number fills its panel: its coach lights beads without a note.
  BeadCoach& coach = BuildCoach(window, *context.soroban, kWideRightButton, look.panels != 0);
  coach.AnswerButton = practice.AnswerButton;
  practice.Coach = &coach.gameObject();
  OnClick(retryWrong, [&practice] { practice.OnClickWrongProblemButton(); });
  OnClick(hint, [&practice] { practice.OnClickHintButton(); });
  if (extend) extend(practice);
  BuildSeriesQuit(window, *practice.FinishButton->template GetComponent<LabelButton>(),
                  *practice.ResultWindow, &hintBubble, kRoundNotCounted);
  return {[&practice] { practice.EnableWindow(); },
          practice.FinishButton->template GetComponent<LabelButton>(), nullptr, takeTest};
}

SeriesLook LessonTestLook(int lesson) {
  return {"Test" + std::to_string(lesson + 1),
          LessonName(lesson, true) + " {進級|しんきゅう}テスト",
          LessonName(lesson, false) + " Promotion Exam.",
          "{進級|しんきゅう}テストは\u200b10{問|もん}です。\nヒントは\u200bありません。\n\n"
          "{全問正解|ぜんもんせいかい}で\u200b{合格|ごうかく}です。\n"
          "{合格|ごうかく}すると、\u200b{次|つぎ}の\u200bレッスンに\n{進|すす}めます。",
          "The exam has ten problems\nand no hints.\n\nAnswer all of them correctly\nto pass "
          "and open the next lesson.",
          lesson,
          // "Lesson 10 Promotion Exam." is a little wider than the line beside the ×.
          lesson + 1 >= 10 ? kHeadingFont - 6.0f : kHeadingFont};
}

template <class Test>
DrillObjects BuildTestOf(SceneObject& parent, const SceneContext& context, int lesson) {
  auto& test = AddSeriesWindow<Test>(parent, context, LessonTestLook(lesson), kTestKind);
  SceneObject& window = *test.ThisWindow;
  TestResult& result = AddResultWindow<TestResult>(window, test, context, kTestProblems);
  const bool lastOfItsCourse = lesson + 1 == kFirstProductLesson - 1 || lesson + 1 == kLessonCount;
  result.isLastLesson = lastOfItsCourse;
  result.hasNextLesson = lesson + 1 < kLessonCount;
  // Between Exit and ReStart, which a pass leaves standing, unusable; two lines in Japanese to
  // fit the middle of the row.
  LabelButton& next = AddLocalButton(window, "NextLessonButton", "つぎの\nレッスンへ",
                                     "Next lesson", kMiddleButton);
  next.label().fontSize = kNextLessonFont;
  SceneObject& nextObject = next.gameObject();
  nextObject.GetComponent<FadeGroup>()->alpha = 0.0f;
  result.NextLessonButton = &nextObject;
  OnClick(next, [&test] { test.OnClickFinishButton(); });
  BuildSeriesQuit(window, *test.FinishButton->template GetComponent<LabelButton>(),
                  *test.ResultWindow, nullptr, kRoundNotCounted);
  return {[&test, &nextObject] {
            Misc::SetObjectDisable(&nextObject);
            test.EnableWindow();
          },
          test.FinishButton->template GetComponent<LabelButton>(), &next};
}

}  // namespace

DrillObjects BuildPractice(SceneObject& parent, const SceneContext& context, int lesson,
                           SceneObject& hintBubble) {
  const SeriesLook look = LessonPracticeLook(lesson);
  if (lesson >= kFirstProductLesson - 1) {
    return VisitProductLesson(lesson, [&](auto product) {
      return BuildPracticeOf<ProductPractice<product.value>>(parent, context, look, hintBubble);
    });
  }
  switch (lesson) {
    case 0:
      return BuildPracticeOf<PracticeLesson1>(parent, context, look, hintBubble);
    case 1:
      return BuildPracticeOf<PracticeLesson2>(parent, context, look, hintBubble);
    case 2:
      return BuildPracticeOf<PracticeLesson3>(parent, context, look, hintBubble);
    case 3:
      return BuildPracticeOf<PracticeLesson4>(parent, context, look, hintBubble);
    case 4:
      return BuildPracticeOf<PracticeLesson5>(parent, context, look, hintBubble);
    case 5:
      return BuildPracticeOf<PracticeLesson6>(parent, context, look, hintBubble);
    default:
      return BuildPracticeOf<PracticeLesson7>(parent, context, look, hintBubble);
  }
}

// The review runs through the same template as the lessons. Passing kReviewPanel as its panels is
// what gives it the smaller note font and keeps its results out of the stored progress.
DrillObjects BuildReview(SceneObject& parent, const SceneContext& context,
                         SceneObject& hintBubble) {
  return BuildPracticeOf<ReviewPractice>(
      parent, context,
      {"Review", "ふくしゅう", "Review",
       "にがてな わざの "
       "{問題|もんだい}を\n5{問|もん}{出|だ}します。\n\n"
       "そろばんで\u200b{答|こた}えを\u200b{入|い}れて、\n"
       "「こたえる」を\u200bおしましょう。\nわからない\u200bときは\n「ヒント」を\u200bおしてね。",
       "Five problems on the techniques\nyou find hardest.\n\nSet each answer on the "
       "abacus\nand press Answer.\n\nStuck? Press Hint.",
       kReviewPanel},
      hintBubble);
}

DrillObjects BuildHiddenBeads(SceneObject& parent, const SceneContext& context,
                              SceneObject& hintBubble) {
  const SeriesLook look{
      "HiddenBeads",
      "みえない そろばん",
      "Hidden beads",
      "そろばんを\u200bうごかして\u200b{計算|けいさん}します。\n"
      "2{問|もん}\u200bつづけて\u200bあたると、\n"
      "そろばんが\u200bうすく\u200bなって\u200bいきます。\n\n"
      "{見|み}えなくても\u200b{珠|たま}は\u200bうごきます。\n"
      "あたまの\u200bなかの\u200bそろばんで\u200b{計算|けいさん}しよう！",
      "Work each problem on the beads.\nTwo right in a row and the board\nbegins to fade away."
      "\n\nThe beads still move when you\ncannot see them: picture them\nin your head.",
      kReviewPanel};
  return BuildPracticeOf<HiddenBeadsPractice>(
      parent, context, look, hintBubble, [&context](HiddenBeadsPractice& practice) {
        SceneObject& window = *practice.ThisWindow;
        practice.Veil = &BuildBoardVeil(window, *context.soroban).gameObject();
        // The sheet's answer line would read the board out: it stays empty here.
        for (SceneObject* panel : practice.Problems) {
          if (SceneObject* answer = panel->Find("AnswerText")) {
            AddGroup(*answer).alpha = 0.0f;
          }
        }
        // On the sheet, left of its rows and on its answer line, which stays empty.
        practice.SightText = &AddLabel(window, "SightText", "", Box(60.0f, 1000.0f, 330.0f, 44.0f),
                                       26.0f, HorizontalAlign::Left, kMutedInk)
                                  .gameObject();
        practice.BoardSaidText =
            &AddLabel(window, "BoardSaidText", "", Box(60.0f, 630.0f, 330.0f, 50.0f), 26.0f,
                      HorizontalAlign::Left, kMutedInk)
                 .gameObject();
      });
}

DrillObjects BuildTest(SceneObject& parent, const SceneContext& context, int lesson) {
  if (lesson >= kFirstProductLesson - 1) {
    return VisitProductLesson(lesson, [&](auto product) {
      return BuildTestOf<ProductTest<product.value>>(parent, context, lesson);
    });
  }
  switch (lesson) {
    case 0:
      return BuildTestOf<TestLesson1>(parent, context, lesson);
    case 1:
      return BuildTestOf<TestLesson2>(parent, context, lesson);
    case 2:
      return BuildTestOf<TestLesson3>(parent, context, lesson);
    case 3:
      return BuildTestOf<TestLesson4>(parent, context, lesson);
    case 4:
      return BuildTestOf<TestLesson5>(parent, context, lesson);
    case 5:
      return BuildTestOf<TestLesson6>(parent, context, lesson);
    default:
      return BuildTestOf<TestLesson7>(parent, context, lesson);
  }
}

SceneObject& BuildHintBubble(SceneObject& parent, HintPlace place) {
  const bool rows = place == HintPlace::BesideRows;
  SceneObject& bubble = AddWindow(parent, rows ? "RowHintBubble" : "HintBubble");
  FadeGroup& group = AddGroup(bubble);
  group.alpha = 0.0f;
  group.blocksInput = false;
  // Clear of the problem and of every button, whatever the row count, so that nothing the
  // learner needs while following the hint stands under it: left of the rows (which stand
  // right-aligned in the middle of the sheet, the coach's arrow between them and the bubble),
  // or under a number to set, which fills the sheet's width.
  const Rect box = rows ? Box(40.0f, 704.0f, 306.0f, 362.0f) : Box(40.0f, 606.0f, 640.0f, 160.0f);
  const float left = box.center.x - box.size.x * 0.5f;
  const float bottom = box.center.y - box.size.y * 0.5f;
  const float right = left + box.size.x;
  const float top = bottom + box.size.y;
  constexpr float kClose = 40.0f;
  constexpr float kInset = 14.0f;
  SceneObject& card = AddCard(bubble, "Card", box, kHintPaper);
  // The whole bubble is the touch target of the tap that closes it.
  Button& tap = card.AddComponent<Button>();
  tap.size = box.size;
  tap.color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  TextLabel& text = AddLabel(card, "HintText", "",
                             Box(left + kInset, bottom + kInset,
                                 box.size.x - 2.0f * kInset - kClose, box.size.y - 2.0f * kInset),
                             rows ? 26.0f : 30.0f, HorizontalAlign::Left, kInk);
  text.verticalAlign = VerticalAlign::Top;
  AddLabel(card, "Close", "×", Box(right - kClose - 4.0f, top - kClose - 4.0f, kClose, kClose),
           36.0f, HorizontalAlign::Center, kMutedInk);
  auto& hint = bubble.AddComponent<HintShow>();
  hint.HintImage = &bubble;
  hint.HintText = &text.gameObject();
  OnClick(tap, [&hint] { hint.OnClick(); });
  return bubble;
}

}  // namespace zorvella
