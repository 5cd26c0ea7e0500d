/*
 * Builds the two mental-arithmetic windows as scene objects and stores pointers to their labels,
 * buttons and panels in the fields of the components that run them. BuildAnzan builds the ladder,
 * then the flash run, and joins them last, since the ladder needs the flash object and the flash's
 * exit button needs the ladder. The click actions hold references to these components, so the
 * components must live as long as the buttons can be pressed. The board and the app data must be
 * in the context before the call, because their pointers are copied here once.
 */
#include "scene/AnzanBuilder.h"

#include <string>

#include "anzan/AnzanFlashWindow.h"
#include "anzan/AnzanLadderWindow.h"
#include "core/EnglishText.h"
#include "core/NumberEntry.h"
#include "guidance/CoachReplay.h"
#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"
#include "scene/NumberPadBuilder.h"
#include "scene/SceneContext.h"
#include "scene/SeriesQuitBuilder.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr Color kBackdrop{0.97f, 0.95f, 0.91f, 1.0f};

// The ladder's grid starts with 10級 at the top left.
constexpr float kFirstLevelBottom = 1100.0f;
// The chosen level's two rows of buttons, above the board.
constexpr float kUpperRow = 584.0f;
constexpr float kLowerRow = 484.0f;

// Gives the label a group of its own, so that it can be faded without touching its neighbours. The
// flash window needs this for its ready text, number and caption, which lie in one box.
TextLabel& AddGroupedLabel(SceneObject& parent, std::string name, const Rect& box, float fontSize,
                           Color color = kInk) {
  TextLabel& label =
      AddLabel(parent, std::move(name), "", box, fontSize, HorizontalAlign::Center, color);
  AddGroup(label.gameObject());
  return label;
}

// Hands out two buttons through the reference parameters so that the caller can attach further
// actions to them. Both pointers may be null on entry, as each is assigned before it is read.
AnzanLadderWindow& BuildLadder(SceneObject& parent, const SceneContext& context, LabelButton*& back,
                               LabelButton*& hidden) {
  SceneObject& window = AddWindow(parent, "AnzanLadder");
  AddBackdrop(window, "Backdrop", kAboveBoard, kBackdrop);
  auto& ladder = window.AddComponent<AnzanLadderWindow>();
  ladder.ThisWindow = &window;
  ladder.AppData = context.appData;
  // A margin and a corner's width stay free on both sides, so the title is centred on the screen
  // and clears the back button.
  ladder.TitleText = &AddLabel(window, "TitleText", "あんざん",
                               Box(kMargin + kCornerWidth, kTopRow - 6.0f,
                                   kScreenWidth - 2.0f * (kMargin + kCornerWidth), 76.0f),
                               kHeadingFont, HorizontalAlign::Center, kAccentDark)
                          .gameObject();
  back = &AddButton(window, "BackButton", "もどる",
                    Box(kMargin, kTopRow, kCornerWidth, kCornerHeight), ButtonStyle::Secondary);
  back->label().fontSize = 28.0f;
  // Levels run left to right, then down. Heights grow upwards, so each row lies one pitch lower:
  // with i equal to kLevelColumns the remainder is 0 and the quotient 1, which gives the left
  // column at 1100 - kLevelPitch.
  for (int i = 0; i < AnzanLadderWindow::kLevels; ++i) {
    const float left = kMargin + static_cast<float>(i % kLevelColumns) * (kLevelWidth + kLevelGap);
    const float bottom = kFirstLevelBottom - static_cast<float>(i / kLevelColumns) * kLevelPitch;
    LabelButton& button =
        AddButton(window, "Level" + std::to_string(i), "",
                  Box(left, bottom, kLevelWidth, kLevelHeight), ButtonStyle::Secondary);
    button.label().fontSize = 30.0f;
    // A teacher's red ring at the corner of a level passed.
    Image& ring =
        AddImage(button.gameObject(), "Passed",
                 Box(left + kLevelWidth - 26.0f, bottom + kLevelHeight - 26.0f, 20.0f, 20.0f),
                 ImageShape::Ring, kCorrect);
    // The box starts 26 units in from the button's top right corner and is 20 wide, which leaves 6
    // units between the ring and both edges.
    ring.thickness = 4.0f;
    AddGroup(ring.gameObject());
    ladder.LevelButtons[i] = &button.gameObject();
    ladder.PassedMarks[i] = &ring.gameObject();
    // The level is captured by value because the loop variable is gone when the click comes. The
    // reference capture of ladder reaches the component itself, which outlives this function.
    OnClick(button, [&ladder, i] { ladder.OnClickLevel(i); });
  }
  ladder.LevelLook = {kAccent, kOnAccent, kSecondary, kInk};
  ladder.DetailText = &AddLabel(window, "DetailText", "", Box(kMargin, 730.0f, 660.0f, 56.0f),
                                34.0f, HorizontalAlign::Center, kInk)
                           .gameObject();
  ladder.RecordText = &AddLabel(window, "RecordText", "", Box(kMargin, 686.0f, 660.0f, 40.0f),
                                28.0f, HorizontalAlign::Center, kMutedInk)
                           .gameObject();
  // Three buttons and two gaps of 14 fill the width between the margins. The same 14 is written
  // again in the positions of both rows and has to change together with this one.
  constexpr float kThird = (kScreenWidth - 2.0f * kMargin - 2.0f * 14.0f) / 3.0f;
  LabelButton& test =
      AddButton(window, "TestButton", "テスト", Box(kMargin, kUpperRow, kThird, kButtonHeight));
  LabelButton& practice = AddButton(window, "PracticeButton", "れんしゅう",
                                    Box(kMargin + kThird + 14.0f, kUpperRow, kThird, kButtonHeight),
                                    ButtonStyle::Secondary);
  LabelButton& pace =
      AddButton(window, "PaceButton", "",
                Box(kMargin + 2.0f * (kThird + 14.0f), kUpperRow, kThird, kButtonHeight),
                ButtonStyle::Secondary);
  pace.label().fontSize = 28.0f;
  ladder.TestButton = &test.gameObject();
  ladder.PracticeButton = &practice.gameObject();
  ladder.PaceButton = &pace.gameObject();
  ladder.BackButton = &back->gameObject();
  OnClick(test, [&ladder] { ladder.OnClickTest(); });
  OnClick(practice, [&ladder] { ladder.OnClickPractice(); });
  OnClick(pace, [&ladder] { ladder.OnClickPace(); });
  // Places slots 0 to 2 under the test, practice and pace buttons. Slot 2 starts at kMargin + 2 *
  // (kThird + 14), as the pace button does, and lies 584 - 484 = 100 units lower.
  const auto lower = [](int slot) {
    return Box(kMargin + static_cast<float>(slot) * (kThird + 14.0f), kLowerRow, kThird,
               kButtonHeight);
  };
  LabelButton& read =
      AddButton(window, "ReadButton", "よみあげざん", lower(0), ButtonStyle::Secondary);
  LabelButton& captions = AddButton(window, "CaptionsButton", "", lower(1), ButtonStyle::Secondary);
  // Unlike its neighbours, this button gets no click action in this function; it goes out through
  // the reference parameter to be bound elsewhere.
  hidden = &AddLocalButton(window, "HiddenBeadsButton", "みえない\nそろばん", "Hidden beads",
                           lower(2), ButtonStyle::Secondary);
  for (LabelButton* button : {&read, &captions, hidden}) button->label().fontSize = 28.0f;
  ladder.ReadButton = &read.gameObject();
  ladder.CaptionsButton = &captions.gameObject();
  OnClick(read, [&ladder] { ladder.OnClickRead(); });
  OnClick(captions, [&ladder] { ladder.OnClickCaptions(); });
  // This only closes the ladder. The title is brought back by a second action, added to the same
  // button when the scene is bound together.
  OnClick(*back, [&ladder] { ladder.DisableWindow(); });
  return ladder;
}

// Lays the verdict out in two columns, the numbers from kMargin with a width of 250 and the mark,
// answer and buttons from 320. The replay's phrase runs below both.
void BuildJudged(SceneObject& panel, AnzanFlashWindow& flash, const SceneContext& context) {
  flash.NumbersText = &AddLabel(panel, "NumbersText", "", Box(kMargin, 560.0f, 250.0f, 560.0f),
                                30.0f, HorizontalAlign::Right, kInk)
                           .gameObject();
  // Keeps the first number at the top of the tall box, at 560 + 560 = 1120, however few numbers
  // there are.
  flash.NumbersText->GetComponent<TextLabel>()->verticalAlign = VerticalAlign::Top;
  // The mark, the score and the replay's phrase are said to a reader as they come.
  TextLabel& mark = AddLabel(panel, "MarkText", "", Box(320.0f, 1040.0f, 370.0f, 90.0f),
                             kHeadingFont, HorizontalAlign::Left, kAccentDark);
  mark.announced = true;
  flash.MarkText = &mark.gameObject();
  flash.AnswerText = &AddLabel(panel, "AnswerText", "", Box(320.0f, 960.0f, 370.0f, 70.0f),
                               kBodyFont, HorizontalAlign::Left, kInk)
                          .gameObject();
  LabelButton& showMe =
      AddButton(panel, "ShowMeButton", "やってみせて", Box(320.0f, 760.0f, 370.0f, kButtonHeight),
                ButtonStyle::Secondary);
  LabelButton& next =
      AddButton(panel, "NextButton", "つぎへ", Box(320.0f, 650.0f, 370.0f, kButtonHeight));
  flash.ShowMeButton = &showMe.gameObject();
  flash.NextButton = &next.gameObject();
  OnClick(showMe, [&flash] { flash.OnClickShowMe(); });
  OnClick(next, [&flash] { flash.OnClickNext(); });
  TextLabel& phrase = AddLabel(panel, "ReplayText", "", Box(kMargin, 480.0f, 660.0f, 70.0f), 28.0f,
                               HorizontalAlign::Center, kAccentDark);
  phrase.announced = true;
  // The replay sits on the panel itself and is given the same board as the flash window, so the
  // panel is the object stored as Replay.
  auto& replay = panel.AddComponent<CoachReplay>();
  replay.Soroban = context.soroban;
  replay.PhraseText = &phrase.gameObject();
  flash.Replay = &panel;
}

// Holds no way out of its own: leaving goes through the window's exit button, which lies outside
// the three panels.
void BuildFinish(SceneObject& panel, AnzanFlashWindow& flash) {
  TextLabel& score = AddLabel(panel, "ScoreText", "", Box(kMargin, 900.0f, 660.0f, 100.0f),
                              kHeadingFont, HorizontalAlign::Center, kAccentDark);
  score.announced = true;
  flash.ScoreText = &score.gameObject();
  flash.MarksText = &AddLabel(panel, "MarksText", "", Box(kMargin, 800.0f, 660.0f, 80.0f),
                              kHeadingFont, HorizontalAlign::Center, kCorrect)
                         .gameObject();
  LabelButton& retry =
      AddButton(panel, "RetryButton", "もういちど", Box(kMargin, 620.0f, 660.0f, kButtonHeight));
  flash.RetryButton = &retry.gameObject();
  OnClick(retry, [&flash] { flash.OnClickRetry(); });
}

AnzanFlashWindow& BuildFlash(SceneObject& parent, const SceneContext& context) {
  SceneObject& window = AddWindow(parent, "AnzanFlash");
  AddBackdrop(window, "Backdrop", kAboveBoard, kBackdrop);
  auto& flash = window.AddComponent<AnzanFlashWindow>();
  flash.ThisWindow = &window;
  flash.AppData = context.appData;
  flash.Soroban = context.soroban;
  flash.TitleText =
      &AddLabel(window, "TitleText", "",
                Box(kMargin + kCornerWidth, kTopRow - 6.0f, 660.0f - kCornerWidth - 100.0f, 76.0f),
                34.0f, HorizontalAlign::Center, kAccentDark)
           .gameObject();
  flash.CountText = &AddLabel(window, "CountText", "", Box(kMargin, 1130.0f, 660.0f, 50.0f), 28.0f,
                              HorizontalAlign::Center, kMutedInk)
                         .gameObject();
  // The ready text, the number and the caption share this box, from 880 to 1120, so they appear in
  // the same place and would overprint each other if shown together.
  flash.ReadyText =
      &AddGroupedLabel(window, "ReadyText", Box(kMargin, 880.0f, 660.0f, 240.0f), 60.0f, kMutedInk)
           .gameObject();
  TextLabel& number =
      AddGroupedLabel(window, "NumberText", Box(kMargin, 880.0f, 660.0f, 240.0f), 260.0f, kInk);
  // At size 260 a long number can be wider than the box, and wrapping would split its digits over
  // two lines, to be read as two numbers.
  number.wrap = false;
  flash.NumberText = &number.gameObject();
  flash.CaptionText =
      &AddGroupedLabel(window, "CaptionText", Box(kMargin, 880.0f, 660.0f, 240.0f), 80.0f, kInk)
           .gameObject();
  // Fits just under the count, its top at 1064 + 64 = 1128 against 1130, but overlaps the upper 56
  // units of the box where the numbers flash.
  flash.NoticeText = &AddLabel(window, "NoticeText", "", Box(kMargin, 1064.0f, 660.0f, 64.0f),
                               26.0f, HorizontalAlign::Center, kWrong)
                          .gameObject();
  // The answer, judged and finish panels take turns in the same space. Their contents are placed
  // without regard to each other, Next at 650 and Retry at 620 for instance, so two panels shown
  // at once would collide.
  SceneObject& answer = AddPanel(window, "AnswerPanel");
  flash.Entry = &BuildNumberPad(answer, {[&flash] { flash.OnClickAnswer(); },
                                         [&flash] { flash.OnClickBoard(); }})
                     .entry->gameObject();
  flash.AnswerPanel = &answer;
  SceneObject& judged = AddPanel(window, "JudgedPanel");
  BuildJudged(judged, flash, context);
  flash.JudgedPanel = &judged;
  SceneObject& finish = AddPanel(window, "FinishPanel");
  BuildFinish(finish, flash);
  flash.FinishPanel = &finish;
  LabelButton& exit =
      AddButton(window, "ExitButton", "もどる", Box(kMargin, kTopRow, kCornerWidth, kCornerHeight),
                ButtonStyle::Secondary);
  exit.label().fontSize = 28.0f;
  flash.ExitButton = &exit.gameObject();
  OnClick(exit, [&flash] { flash.OnClickExit(); });
  // Takes both the exit button and the finish panel, so it has to follow their construction.
  BuildSeriesQuit(window, exit, finish, nullptr, kRoundNotCounted);
  return flash;
}

}  // namespace

// Only builds the button; closing the title and opening the ladder are bound to it once both
// windows exist.
LabelButton& BuildAnzanTitleEntry(SceneObject& title, const Rect& box) {
  return AddSmallButton(title, "AnzanButton", "あんざん", "Mental math", box);
}

AnzanObjects BuildAnzan(SceneObject& parent, const SceneContext& context) {
  LabelButton* back = nullptr;
  LabelButton* hidden = nullptr;
  // The ladder is built first, so the flash window becomes the later child of the same parent and
  // is drawn over it.
  AnzanLadderWindow& ladder = BuildLadder(parent, context, back, hidden);
  AnzanFlashWindow& flash = BuildFlash(parent, context);
  // Set here rather than in BuildLadder because the flash object does not exist until the ladder
  // is finished.
  ladder.Flash = &flash.gameObject();
  // Leaving a run comes back to the ladder, its records refreshed.
  OnClick(*flash.ExitButton->GetComponent<LabelButton>(), [&ladder] { ladder.EnableWindow(); });
  return {&ladder, back, hidden};
}

}  // namespace zorvella
