/*
 * Builds the exam menu and the exam sitting as two windows and wires their buttons to
 * ExamMenuWindow and ExamSittingWindow. BuildExams makes both and then joins them: the menu holds
 * the sitting's object, and the sitting's exit button enables the menu again. Inside the sitting
 * one panel carries the problem with its number pad and another the marked result, while the
 * clock, title and count belong to the window itself. Click handlers hold references to the
 * behaviours, so a behaviour has to live as long as the buttons that call it. The context must
 * already carry the data store and the board.
 */
#include "scene/ExamBuilder.h"

#include <string>

#include "core/EnglishText.h"
#include "core/NumberEntry.h"
#include "exams/ExamMenuWindow.h"
#include "exams/ExamSittingWindow.h"
#include "guidance/CoachReplay.h"
#include "platform/SceneObject.h"
#include "scene/NumberPadBuilder.h"
#include "scene/SceneContext.h"
#include "scene/SeriesQuitBuilder.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr Color kBackdrop{0.97f, 0.95f, 0.91f, 1.0f};
constexpr float kSmallText = 26.0f;

// A sitting left halfway is kept as left, never as a fail.
constexpr QuitLoss kSittingLeft{"「とちゅうで　\u200bやめた」と　\u200bのこります。",
                                "It will be kept as stopped halfway."};

TextLabel& AddLocalLabel(SceneObject& parent, std::string name, std::string_view japanese,
                         std::string english, const Rect& box, float fontSize, Color color) {
  TextLabel& label =
      AddLabel(parent, std::move(name), japanese, box, fontSize, HorizontalAlign::Left, color);
  label.gameObject().AddComponent<EnglishText>().Text = std::move(english);
  return label;
}

// Shared by both windows, so the menu's Back and the sitting's exit stand in the same spot.
LabelButton& AddCorner(SceneObject& window, std::string name) {
  return AddSmallButton(window, std::move(name), "もどる", "Back",
                        Box(kMargin, kTopRow, kCornerWidth, kCornerHeight));
}

// The chosen level's or section's button, and the others'.
const ChoiceLook kChoiceLook{kAccent, kOnAccent, kSecondary, kInk};

// `back` is an out parameter, because ExamObjects hands the button on together with the menu.
ExamMenuWindow& BuildMenu(SceneObject& parent, const SceneContext& context, LabelButton*& back) {
  SceneObject& window = AddWindow(parent, "ExamMenu");
  AddBackdrop(window, "Backdrop", kAboveBoard, kBackdrop);
  auto& menu = window.AddComponent<ExamMenuWindow>();
  menu.ThisWindow = &window;
  menu.AppData = context.appData;
  menu.LevelLook = kChoiceLook;
  // The same width is left free on both sides, though only the left holds a button, so the title
  // stays centred on the screen.
  TextLabel& title = AddLabel(window, "TitleText", "けんてい",
                              Box(kMargin + kCornerWidth, kTopRow - 6.0f,
                                  kScreenWidth - 2.0f * (kMargin + kCornerWidth), 76.0f),
                              kHeadingFont, HorizontalAlign::Center, kAccentDark);
  title.gameObject().AddComponent<EnglishText>().Text = "Grade exams";
  back = &AddCorner(window, "BackButton");
  // Each body's levels in rows of six under its heading, small enough that the chosen level's
  // detail, history and Start stay above the board.
  constexpr int kColumns = 6;
  constexpr float kGap = 10.0f;
  // Six columns have five gaps between them, so 50 units come off the width between the margins
  // before it is divided.
  constexpr float kWidth = (kScreenWidth - 2.0f * kMargin - (kColumns - 1) * kGap) / kColumns;
  constexpr float kHeading = 28.0f;
  constexpr float kPitch = 54.0f;
  struct Group {
    const char* japanese;
    const char* english;
    int first, count;
  };
  // Each `first` is the sum of the counts before it, so the groups number the levels in one
  // unbroken run. That number is both the index into LevelButtons and the argument of
  // OnClickLevel, so another order here would shift the two together.
  const Group groups[] = {
      {"そろばん けんてい（ぜんしゅれん）", "Abacus exam (Education League)", 0,
       ExamMenuWindow::kLeagueLevels},
      {"そろばん けんてい（にっしゅれん）", "Abacus exam (Federation)",
       ExamMenuWindow::kLeagueLevels, ExamMenuWindow::kFederationLevels},
      {"あんざん けんてい（にっしゅれん）", "Mental exam (Federation)",
       ExamMenuWindow::kLeagueLevels + ExamMenuWindow::kFederationLevels,
       ExamMenuWindow::kMentalLevels},
  };
  // `top` is the upper edge of what is still free and moves down past each heading and its rows.
  // The three headings take 84 of the units from 1168 down and DetailText begins at 812, which
  // leaves 272: room for five rows of 54, counted over all groups.
  float top = 1168.0f;
  for (const Group& group : groups) {
    AddLocalLabel(window, std::string("Group") + std::to_string(group.first), group.japanese,
                  group.english, Box(kMargin, top - kHeading, 660.0f, kHeading), kSmallText, kMutedInk);
    top -= kHeading;
    for (int k = 0; k < group.count; ++k) {
      const int i = group.first + k;
      const float left = kMargin + static_cast<float>(k % kColumns) * (kWidth + kGap);
      // A row's bottom is measured from under the heading: with `top` at 1140 the first is 1086,
      // and its buttons fill 1088 to 1138, two units short of the pitch at either end.
      const float bottom = top - kPitch - static_cast<float>(k / kColumns) * kPitch;
      LabelButton& button = AddButton(window, "Level" + std::to_string(i), "",
                                      Box(left, bottom + 2.0f, kWidth, kPitch - 4.0f),
                                      ButtonStyle::Secondary);
      button.label().fontSize = 26.0f;
      menu.LevelButtons[i] = &button.gameObject();
      // `i` is copied, as the handler runs long after the loop has moved on.
      OnClick(button, [&menu, i] { menu.OnClickLevel(i); });
    }
    // Rounds the rows up, so that a part-filled row counts whole: 6 levels give 11 / 6 = 1 row, 7
    // give 12 / 6 = 2.
    top -= static_cast<float>((group.count + kColumns - 1) / kColumns) * kPitch;
  }
  // From here down the boxes are fixed and stacked edge to edge: DetailText from 812 to 698,
  // RuleText to 622, HistoryText to 552. Making one taller means moving those below it.
  menu.DetailText = &AddLabel(window, "DetailText", "", Box(kMargin, 698.0f, 660.0f, 114.0f),
                              kSmallText, HorizontalAlign::Center, kInk)
                         .gameObject();
  menu.RuleText = &AddLabel(window, "RuleText", "", Box(kMargin, 622.0f, 660.0f, 76.0f), kSmallText,
                            HorizontalAlign::Center, kAccentDark)
                       .gameObject();
  menu.HistoryText = &AddLabel(window, "HistoryText", "", Box(kMargin, 552.0f, 660.0f, 70.0f),
                               kSmallText, HorizontalAlign::Center, kMutedInk)
                          .gameObject();
  LabelButton& start = AddLocalButton(window, "StartButton", "はじめる", "Start",
                                      Box(kMargin, 482.0f, 660.0f, 68.0f));
  menu.StartButton = &start.gameObject();
  OnClick(start, [&menu] { menu.OnClickStart(); });
  OnClick(*back, [&menu] { menu.DisableWindow(); });
  return menu;
}

void BuildProblem(SceneObject& panel, ExamSittingWindow& sitting) {
  // Three sections share the row with two gaps of 12. A fourth would start beyond the right
  // margin, so the divisor and the gaps have to follow kMostSections if it grows past three.
  constexpr float kSectionWidth = (kScreenWidth - 2.0f * kMargin - 2.0f * 12.0f) / 3.0f;
  for (int s = 0; s < ExamSittingWindow::kMostSections; ++s) {
    LabelButton& button = AddButton(panel, "Section" + std::to_string(s), "",
                                    Box(kMargin + static_cast<float>(s) * (kSectionWidth + 12.0f),
                                        1120.0f, kSectionWidth, 56.0f),
                                    ButtonStyle::Secondary);
    button.label().fontSize = 24.0f;
    sitting.SectionButtons[s] = &button.gameObject();
    OnClick(button, [&sitting, s] { sitting.OnClickSection(s); });
  }
  sitting.NumberText = &AddLabel(panel, "NumberText", "", Box(kMargin, 1050.0f, 110.0f, 48.0f),
                                 28.0f, HorizontalAlign::Left, kMutedInk)
                            .gameObject();
  TextLabel& rows = AddLabel(panel, "RowsText", "", Box(140.0f, 860.0f, 230.0f, 250.0f), 34.0f,
                             HorizontalAlign::Right, kInk);
  // A short problem rests at the foot of its box, level with the Done button, instead of hanging
  // from the top.
  rows.verticalAlign = VerticalAlign::Bottom;
  sitting.RowsText = &rows.gameObject();
  LabelButton& later = AddLocalButton(panel, "PassOverButton", "あとで", "Later",
                                      Box(430.0f, 960.0f, 260.0f, 76.0f), ButtonStyle::Secondary);
  LabelButton& done = AddLocalButton(panel, "DoneButton", "できた", "Done",
                                     Box(430.0f, 870.0f, 260.0f, 76.0f), ButtonStyle::Secondary);
  sitting.PassOverButton = &later.gameObject();
  sitting.DoneButton = &done.gameObject();
  OnClick(later, [&sitting] { sitting.OnClickPassOver(); });
  OnClick(done, [&sitting] { sitting.OnClickDone(); });
  // The callbacks go by position, the answer first and the board second. They have the same form,
  // so swapping them would still compile.
  const NumberPadObjects pad = BuildNumberPad(
      panel, {[&sitting] { sitting.OnClickAnswer(); }, [&sitting] { sitting.OnClickBoard(); }});
  sitting.Entry = &pad.entry->gameObject();
  sitting.BoardButton = &pad.boardButton->gameObject();
}

void BuildResult(SceneObject& panel, ExamSittingWindow& sitting, const SceneContext& context) {
  sitting.VerdictText = &AddLabel(panel, "VerdictText", "", Box(kMargin, 1050.0f, 660.0f, 90.0f),
                                  kHeadingFont + 8.0f, HorizontalAlign::Center, kCorrect)
                             .gameObject();
  sitting.SectionsText = &AddLabel(panel, "SectionsText", "", Box(kMargin, 900.0f, 660.0f, 146.0f),
                                   30.0f, HorizontalAlign::Center, kInk)
                              .gameObject();
  sitting.TotalText = &AddLabel(panel, "TotalText", "", Box(kMargin, 852.0f, 660.0f, 46.0f), 28.0f,
                                HorizontalAlign::Center, kInk)
                           .gameObject();
  sitting.RuleText = &AddLabel(panel, "RuleText", "", Box(kMargin, 800.0f, 660.0f, 50.0f), 22.0f,
                               HorizontalAlign::Center, kMutedInk)
                          .gameObject();
  sitting.MissedTitle = &AddLabel(panel, "MissedTitle", "", Box(kMargin, 750.0f, 660.0f, 44.0f),
                                  kSmallText, HorizontalAlign::Center, kAccentDark)
                             .gameObject();
  TextLabel& missed = AddLabel(panel, "MissedText", "", Box(kMargin, 670.0f, 660.0f, 80.0f), 28.0f,
                               HorizontalAlign::Center, kInk);
  // A group of its own lets this text fade without the rest of the panel.
  AddGroup(missed.gameObject());
  sitting.MissedText = &missed.gameObject();
  LabelButton& prev = AddButton(panel, "PrevButton", "◀", Box(kMargin, 580.0f, 120.0f, 80.0f),
                                ButtonStyle::Secondary);
  LabelButton& showMe = AddLocalButton(panel, "ShowMeButton", "やってみせて", "Show me",
                                       Box(170.0f, 580.0f, 380.0f, 80.0f), ButtonStyle::Secondary);
  LabelButton& next = AddButton(panel, "NextButton", "▶", Box(570.0f, 580.0f, 120.0f, 80.0f),
                                ButtonStyle::Secondary);
  sitting.PrevButton = &prev.gameObject();
  sitting.ShowMeButton = &showMe.gameObject();
  sitting.NextButton = &next.gameObject();
  // One handler serves both arrows. It gets only the step, -1 back or 1 forward, so the place
  // among the missed problems is the sitting's to keep.
  OnClick(prev, [&sitting] { sitting.OnClickMissed(-1); });
  OnClick(next, [&sitting] { sitting.OnClickMissed(1); });
  OnClick(showMe, [&sitting] { sitting.OnClickShowMe(); });
  TextLabel& phrase = AddLabel(panel, "ReplayText", "", Box(kMargin, 490.0f, 660.0f, 70.0f), 28.0f,
                               HorizontalAlign::Center, kAccentDark);
  auto& replay = panel.AddComponent<CoachReplay>();
  replay.Soroban = context.soroban;
  replay.PhraseText = &phrase.gameObject();
  // Replay is given the object and not the component, so CoachReplay has to stay on this very
  // panel.
  sitting.Replay = &panel;
}

ExamSittingWindow& BuildSitting(SceneObject& parent, const SceneContext& context) {
  SceneObject& window = AddWindow(parent, "ExamSitting");
  AddBackdrop(window, "Backdrop", kAboveBoard, kBackdrop);
  auto& sitting = window.AddComponent<ExamSittingWindow>();
  sitting.ThisWindow = &window;
  sitting.AppData = context.appData;
  sitting.Soroban = context.soroban;
  sitting.SectionLook = kChoiceLook;
  sitting.PassedInk = kCorrect;
  sitting.FailedInk = kWrong;
  // The clock in the corner that Back takes once the paper is marked.
  sitting.ClockText =
      &AddLabel(window, "ClockText", "", Box(kMargin, kTopRow, 184.0f, kCornerHeight), 30.0f,
                HorizontalAlign::Left, kAccent)
           .gameObject();
  sitting.TitleText = &AddLabel(window, "TitleText", "", Box(216.0f, kTopRow - 6.0f, 386.0f, 76.0f),
                                30.0f, HorizontalAlign::Center, kAccentDark)
                           .gameObject();
  // A child of the window and not of SittingPanel, so hiding that panel does not take the count
  // with it. It shares its line with the panel's NumberText, both boxes starting at 1050 and 48
  // high.
  sitting.CountText = &AddLabel(window, "CountText", "", Box(400.0f, 1050.0f, 290.0f, 48.0f),
                                kSmallText, HorizontalAlign::Right, kMutedInk)
                           .gameObject();
  SceneObject& problem = AddPanel(window, "SittingPanel");
  BuildProblem(problem, sitting);
  sitting.SittingPanel = &problem;
  SceneObject& result = AddPanel(window, "ResultPanel");
  BuildResult(result, sitting, context);
  sitting.ResultPanel = &result;
  LabelButton& exit = AddCorner(window, "ExitButton");
  sitting.ExitButton = &exit.gameObject();
  OnClick(exit, [&sitting] { sitting.OnClickExit(); });
  // Comes after the button and the result panel, since it takes both.
  BuildSeriesQuit(window, exit, result, nullptr, kSittingLeft);
  return sitting;
}

}  // namespace

// The button is returned without a handler: the menu is not known here, so opening it is left to
// the caller.
LabelButton& BuildExamTitleEntry(SceneObject& title) {
  // Under the progress's corner, whose exams page it goes with, clear of the lessons' rows.
  return AddSmallButton(title, "ExamButton", "けんてい", "Exams",
                        Box(kScreenWidth - kMargin - kCornerWidth, kTopRow - 80.0f, kCornerWidth,
                            kCornerHeight - 8.0f));
}

// The menu goes in first, so the sitting is the later child and is drawn over it.
ExamObjects BuildExams(SceneObject& parent, const SceneContext& context) {
  LabelButton* back = nullptr;
  ExamMenuWindow& menu = BuildMenu(parent, context, back);
  ExamSittingWindow& sitting = BuildSitting(parent, context);
  // Joined here and not in the two builders, since neither is given the other's window.
  menu.Sitting = &sitting.gameObject();
  // Leaving a sitting comes back to the menu, its history refreshed.
  OnClick(*sitting.ExitButton->GetComponent<LabelButton>(), [&menu] { menu.EnableWindow(); });
  return {&menu, back};
}

}  // namespace zorvella
