#include "scene/AnzanBuilder.h"

#include <string>

#include "anzan/AnzanFlashWindow.h"
#include "anzan/AnzanLadderWindow.h"
#include "core/EnglishText.h"
#include "guidance/CoachReplay.h"
#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"
#include "platform/TextInput.h"
#include "scene/SceneContext.h"
#include "scene/SeriesQuitBuilder.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr Color kBackdrop{0.97f, 0.95f, 0.91f, 1.0f};
constexpr float kTopRow = 1196.0f;
constexpr float kCornerWidth = 170.0f;
constexpr float kCornerHeight = 64.0f;

// The ladder's grid: four levels a row, 10級 at the top left.
constexpr int kColumns = 4;
constexpr float kLevelGap = 12.0f;
constexpr float kLevelWidth = (kScreenWidth - 2.0f * kMargin - 3.0f * kLevelGap) / kColumns;
constexpr float kLevelHeight = 68.0f;
constexpr float kLevelPitch = 76.0f;
constexpr float kFirstLevelBottom = 1100.0f;
// The chosen level's two rows of buttons, above the board.
constexpr float kUpperRow = 584.0f;
constexpr float kLowerRow = 484.0f;

TextLabel& AddGroupedLabel(SceneObject& parent, std::string name, const Rect& box, float fontSize,
                           Color color = kInk) {
  TextLabel& label =
      AddLabel(parent, std::move(name), "", box, fontSize, HorizontalAlign::Center, color);
  AddGroup(label.gameObject());
  return label;
}

SceneObject& AddPanel(SceneObject& window, const char* name) {
  SceneObject& panel = AddObject(window, name, Box(0.0f, 0.0f, 0.0f, 0.0f));
  AddGroup(panel);
  return panel;
}

AnzanLadderWindow& BuildLadder(SceneObject& parent, const SceneContext& context,
                               LabelButton*& back) {
  SceneObject& window = AddWindow(parent, "AnzanLadder");
  AddBackdrop(window, "Backdrop", kAboveBoard, kBackdrop);
  auto& ladder = window.AddComponent<AnzanLadderWindow>();
  ladder.ThisWindow = &window;
  ladder.AppData = context.appData;
  ladder.TitleText = &AddLabel(window, "TitleText", "あんざん",
                               Box(kMargin + kCornerWidth, kTopRow - 6.0f,
                                   kScreenWidth - 2.0f * (kMargin + kCornerWidth), 76.0f),
                               kHeadingFont, HorizontalAlign::Center, kAccentDark)
                          .gameObject();
  back = &AddButton(window, "BackButton", "もどる",
                    Box(kMargin, kTopRow, kCornerWidth, kCornerHeight), ButtonStyle::Secondary);
  back->label().fontSize = 28.0f;
  for (int i = 0; i < AnzanLadderWindow::kLevels; ++i) {
    const float left = kMargin + static_cast<float>(i % kColumns) * (kLevelWidth + kLevelGap);
    const float bottom = kFirstLevelBottom - static_cast<float>(i / kColumns) * kLevelPitch;
    LabelButton& button =
        AddButton(window, "Level" + std::to_string(i), "",
                  Box(left, bottom, kLevelWidth, kLevelHeight), ButtonStyle::Secondary);
    button.label().fontSize = 30.0f;
    // A teacher's red ring at the corner of a level passed.
    Image& ring =
        AddImage(button.gameObject(), "Passed",
                 Box(left + kLevelWidth - 26.0f, bottom + kLevelHeight - 26.0f, 20.0f, 20.0f),
                 ImageShape::Ring, kCorrect);
    ring.thickness = 4.0f;
    AddGroup(ring.gameObject());
    ladder.LevelButtons[i] = &button.gameObject();
    ladder.PassedMarks[i] = &ring.gameObject();
    OnClick(button, [&ladder, i] { ladder.OnClickLevel(i); });
  }
  ladder.ChosenColor = kAccent;
  ladder.ChosenInk = kOnAccent;
  ladder.OtherColor = kSecondary;
  ladder.OtherInk = kInk;
  ladder.DetailText = &AddLabel(window, "DetailText", "", Box(kMargin, 730.0f, 660.0f, 56.0f),
                                34.0f, HorizontalAlign::Center, kInk)
                           .gameObject();
  ladder.RecordText = &AddLabel(window, "RecordText", "", Box(kMargin, 686.0f, 660.0f, 40.0f),
                                28.0f, HorizontalAlign::Center, kMutedInk)
                           .gameObject();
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
  constexpr float kHalf = (kScreenWidth - 2.0f * kMargin - 14.0f) / 2.0f;
  LabelButton& read =
      AddButton(window, "ReadButton", "よみあげざん", Box(kMargin, kLowerRow, kHalf, kButtonHeight),
                ButtonStyle::Secondary);
  LabelButton& captions = AddButton(window, "CaptionsButton", "",
                                    Box(kMargin + kHalf + 14.0f, kLowerRow, kHalf, kButtonHeight),
                                    ButtonStyle::Secondary);
  ladder.ReadButton = &read.gameObject();
  ladder.CaptionsButton = &captions.gameObject();
  OnClick(read, [&ladder] { ladder.OnClickRead(); });
  OnClick(captions, [&ladder] { ladder.OnClickCaptions(); });
  OnClick(*back, [&ladder] { ladder.DisableWindow(); });
  return ladder;
}

void BuildNumberPad(SceneObject& panel, AnzanFlashWindow& flash) {
  SceneObject& entryObject = AddObject(panel, "Entry", Box(kMargin, 760.0f, 420.0f, 88.0f));
  auto& entry = entryObject.AddComponent<TextInput>();
  entry.size = {420.0f, 88.0f};
  entry.fontSize = 48.0f;
  entry.backgroundColor = kCard;
  entry.focusColor = kAccent;
  entry.placeholder = "こたえ";
  entryObject.AddComponent<EnglishText>().Text = "Answer";
  flash.Entry = &entryObject;
  LabelButton& answer = AddLocalButton(panel, "AnswerButton", "こたえる", "Answer",
                                       Box(466.0f, 760.0f, 224.0f, 88.0f));
  OnClick(answer, [&flash] { flash.OnClickAnswer(); });
  LabelButton& erase = AddLocalButton(panel, "DeleteButton", "けす", "Delete",
                                      Box(kMargin, 664.0f, 200.0f, 84.0f), ButtonStyle::Secondary);
  OnClick(erase, [&flash] { flash.OnClickDelete(); });
  LabelButton& board = AddLocalButton(panel, "BoardButton", "そろばんの かず", "From the board",
                                      Box(246.0f, 664.0f, 444.0f, 84.0f), ButtonStyle::Secondary);
  OnClick(board, [&flash] { flash.OnClickBoard(); });
  constexpr float kKeyGap = 10.0f;
  constexpr float kKeyWidth = (kScreenWidth - 2.0f * kMargin - 4.0f * kKeyGap) / 5.0f;
  for (int key = 0; key < 10; ++key) {
    const int digit = (key + 1) % 10;  // 1 to 9, then 0
    const float left = kMargin + static_cast<float>(key % 5) * (kKeyWidth + kKeyGap);
    const float bottom = key < 5 ? 572.0f : 480.0f;
    LabelButton& button = AddButton(panel, "Key" + std::to_string(digit), std::to_string(digit),
                                    Box(left, bottom, kKeyWidth, 84.0f), ButtonStyle::Secondary);
    button.label().fontSize = 44.0f;
    OnClick(button, [&flash, digit] { flash.OnClickDigit(digit); });
  }
}

void BuildJudged(SceneObject& panel, AnzanFlashWindow& flash, const SceneContext& context) {
  flash.NumbersText = &AddLabel(panel, "NumbersText", "", Box(kMargin, 560.0f, 250.0f, 560.0f),
                                30.0f, HorizontalAlign::Right, kInk)
                           .gameObject();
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
  auto& replay = panel.AddComponent<CoachReplay>();
  replay.Soroban = context.soroban;
  replay.PhraseText = &phrase.gameObject();
  flash.Replay = &panel;
}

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
  flash.ReadyText =
      &AddGroupedLabel(window, "ReadyText", Box(kMargin, 880.0f, 660.0f, 240.0f), 60.0f, kMutedInk)
           .gameObject();
  TextLabel& number =
      AddGroupedLabel(window, "NumberText", Box(kMargin, 880.0f, 660.0f, 240.0f), 260.0f, kInk);
  number.wrap = false;
  flash.NumberText = &number.gameObject();
  flash.CaptionText =
      &AddGroupedLabel(window, "CaptionText", Box(kMargin, 880.0f, 660.0f, 240.0f), 80.0f, kInk)
           .gameObject();
  flash.NoticeText = &AddLabel(window, "NoticeText", "", Box(kMargin, 1064.0f, 660.0f, 64.0f),
                               26.0f, HorizontalAlign::Center, kWrong)
                          .gameObject();
  SceneObject& answer = AddPanel(window, "AnswerPanel");
  BuildNumberPad(answer, flash);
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
  BuildSeriesQuit(window, exit, finish, nullptr, kRoundNotCounted);
  return flash;
}

}  // namespace

LabelButton& BuildAnzanTitleEntry(SceneObject& title, const Rect& box) {
  LabelButton& button =
      AddLocalButton(title, "AnzanButton", "あんざん", "Mental math", box, ButtonStyle::Secondary);
  button.label().fontSize = 28.0f;
  return button;
}

AnzanObjects BuildAnzan(SceneObject& parent, const SceneContext& context) {
  LabelButton* back = nullptr;
  AnzanLadderWindow& ladder = BuildLadder(parent, context, back);
  AnzanFlashWindow& flash = BuildFlash(parent, context);
  ladder.Flash = &flash.gameObject();
  // Leaving a run comes back to the ladder, its records refreshed.
  OnClick(*flash.ExitButton->GetComponent<LabelButton>(), [&ladder] { ladder.EnableWindow(); });
  return {&ladder, back};
}

}  // namespace zorvella
