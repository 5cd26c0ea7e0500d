/*
 * Builds the object tree of the time attack and wires its pages together. A container holds the
 * menu, rules, ranking board, digit selection and run as sibling windows; the result, stopwatch,
 * problem panels and countdown are children of the run. Each builder creates objects, adds the
 * page's component and stores the object pointers that the component works with. Buttons that act
 * within one page are wired by that page's builder, while those that lead to another page wait
 * until both ends exist. Click handlers keep references to components, so a component must live as
 * long as the buttons that call it.
 */
#include "scene/TimeAttackBuilder.h"

#include <string>
#include <tuple>
#include <vector>

#include "core/EnglishText.h"
#include "lessons/RuleWindow.h"
#include "platform/FadeGroup.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TextInput.h"
#include "platform/VerticalStack.h"
#include "problems/TimeAtackProblem.h"
#include "scene/ResultSlotsBuilder.h"
#include "scene/SceneContext.h"
#include "scene/SeriesQuitBuilder.h"
#include "scene/UiKit.h"
#include "timeattack/DigitSelectButton.h"
#include "timeattack/RankingContent.h"
#include "timeattack/TimeAtack.h"
#include "timeattack/TimeAtackSetting.h"
#include "timeattack/TimeAttackMenu.h"
#include "timeattack/TimeAttackRanking.h"
#include "timeattack/TimeAttackResult.h"
#include "timeattack/TimeAttackWindow.h"
#include "timeattack/Timer.h"

namespace zorvella {
namespace {

using ui::Box;

// Sets the number of problem panels, the total in their captions and the number of result slots
// together, so these cannot drift apart. Both rules texts state the number 10 in words of their
// own and must be edited along with it.
constexpr int kProblemsPerRun = 10;
// Has to stay 3 unless AddCategoryButtons changes too: that function lists three captions and
// reads captions[0] to captions[2] into three separate fields, so a smaller value would read past
// the end of the vector and a larger one would find no caption text.
constexpr int kCategories = 3;
constexpr int kNameLimit = 10;  // UTF-16 units, as a phone's text field counts them
constexpr float kLeft = ui::kMargin;
constexpr float kWidth = ui::kScreenWidth - 2.0f * ui::kMargin;
// The area above the board.
constexpr float kAreaBottom = ui::kBoardTop + 10.0f;
constexpr float kAreaTop = ui::kScreenHeight - 10.0f;
constexpr Color kBackdrop{0.97f, 0.95f, 0.91f, 1.0f};
// The backdrop's colour at 82% opacity, so that what lies under the countdown still shows through.
constexpr Color kVeil{0.97f, 0.95f, 0.91f, 0.82f};

// The plain backdrop with one card filling the area above the board.
void AddAreaPanel(SceneObject& window) {
  ui::AddBackdrop(window, "Backdrop", ui::kAboveBoard, kBackdrop);
  // The card reaches 10 units past the content column on both sides: it starts at kLeft - 10 and
  // is kWidth + 20 wide, so text laid out from kLeft to kLeft + kWidth keeps a border inside it.
  ui::AddCard(window, "Card",
              Box(kLeft - 10.0f, kAreaBottom, kWidth + 20.0f, kAreaTop - kAreaBottom));
}

// Small enough for the rules, in either language, to fit the page above the board.
constexpr float kRulesFont = 28.0f;
constexpr const char* kRulesJa =
    "タイムアタックの\u200bルール\n"
    "・けた{数|すう}を\u200bえらんで、\u200bスタートを\u200bおします。\n"
    "・3、\u200b2、\u200b1の\u200bあと、\u200bたし{算|ざん}と\u200bひき{算|ざん}を\u200b"
    "10{問|もん}、\u200bそろばんで\u200bできるだけ\u200b{速|はや}く\u200b{解|と}きます。\u200b"
    "{答|こた}えを\u200bそろばんに\u200b{入|い}れたら\u200b「こたえる」を\u200bおします。\n"
    "・10{問|もん}すべて\u200b{正解|せいかい}した\u200bときだけ、\u200bタイムが\u200b"
    "{記録|きろく}に\u200bなります。\u200b1{問|もん}でも\u200b{間違|まちが}えると\u200b"
    "「{記録|きろく}なし」です。\n"
    "・けた{数|すう}ごとに、\u200b{速|はや}い\u200bタイムの\u200b5{位|い}までが\u200b"
    "ランキングに\u200b{残|のこ}ります。\u200bランクインしたら\u200b{名前|なまえ}を\u200b"
    "{登録|とうろく}しよう！";
// Says the same as the Japanese text and is shown in the same box at the same font size, so a
// longer version has to be checked against the height of that box.
constexpr const char* kRulesEn =
    "Time Attack rules\n\n"
    "- Choose 1, 2 or 3 digits and press Start.\n"
    "- After the countdown 3, 2, 1, solve 10 addition and subtraction problems on the abacus as "
    "fast as you can. Set each answer on the abacus and press Answer.\n"
    "- Your time is a record only when every answer is right. One mistake means \"No record\".\n"
    "- The best five times of each number of digits are kept in the ranking. When you rank in, "
    "register your name!";

// Gives the object a FadeGroup from the start. The group is what this code uses to hide a thing
// without removing it (alpha 0) and to stop it taking input (blocksInput false).
SceneObject& AddGroupedObject(SceneObject& parent, std::string name, const Rect& box) {
  SceneObject& object = ui::AddObject(parent, std::move(name), box);
  ui::AddGroup(object);
  return object;
}

// A category button: a plain button with a check icon at its left and a caption label.
// The three category buttons with their check icons, wired into `menu` (the digit selection or
// the ranking board, which hold the same fields).
template <class Menu>
void AddCategoryButtons(SceneObject& window, float bottom, Menu& menu) {
  // Indexed by category id, which counts from 0: id 0 is one digit, id 2 is three digits.
  static const char* const kCaptions[kCategories] = {"1けた", "2けた", "3けた"};
  constexpr float kGap = 18.0f;
  constexpr float kHeight = 104.0f;
  // Three buttons and the two gaps between them fill the column exactly. For a kWidth of 660: (660
  // - 36) / 3 = 208 for each button, at offsets 0, 226 and 452, the last one ending at 452 + 208 =
  // 660.
  const float width = (kWidth - 2.0f * kGap) / kCategories;
  std::vector<SceneObject*> captions;
  for (int id = 0; id < kCategories; ++id) {
    const float left = kLeft + static_cast<float>(id) * (width + kGap);
    SceneObject& object =
        ui::AddObject(window, "Category" + std::to_string(id), Box(left, bottom, width, kHeight));
    auto& button = object.AddComponent<Button>();
    button.size = {width, kHeight};
    button.shape = ImageShape::RoundedRectangle;
    button.cornerRadius = 22.0f;
    button.color = ui::kSecondary;
    auto& select = object.AddComponent<DigitSelectButton>();
    select.Id = id;
    // The icon is 44 high in a button of 104, so an offset of (104 - 44) / 2 = 30 centres it. It
    // ends at left + 60, just where the caption's box begins, so the two cannot overlap.
    Image& check =
        ui::AddImage(object, "CheckIcon", Box(left + 16.0f, bottom + 30.0f, 44.0f, 44.0f),
                     ImageShape::Check, ui::kAccent);
    check.thickness = 8.0f;
    // The icon has a group of its own, so hiding it leaves the button and caption visible. At
    // first no category is ticked; only the icon's alpha has to change to show a choice.
    ui::AddGroup(check.gameObject()).alpha = 0.0f;
    select.CheckIcon = &check.gameObject();
    TextLabel& caption =
        ui::AddLabel(object, "Caption", kCaptions[id],
                     Box(left + 60.0f, bottom, width - 70.0f, kHeight), ui::kButtonFont);
    caption.wrap = false;
    // Pushed in id order, so CategoryButton[i] is the button whose Id is i.
    menu.CategoryButton.push_back(&object);
    captions.push_back(&caption.gameObject());
  }
  // The menu type has one field per caption instead of a list, hence the detour through the
  // vector. Any type passed as Menu must have these three fields and CategoryButton.
  menu.Digit1ButtonText = captions[0];
  menu.Digit2ButtonText = captions[1];
  menu.Digit3ButtonText = captions[2];
}

// Creates the menu page and records its Back button in `built` as the exit of the whole time
// attack. None of the four buttons gets a click handler here, because the pages they open are
// built later; BuildTimeAttack connects them through the fields filled in below.
TimeAttackMenu& BuildMenu(SceneObject& container, TimeAttackObjects& built) {
  SceneObject& window = ui::AddWindow(container, "Menu");
  auto& menu = window.AddComponent<TimeAttackMenu>();
  menu.ThisWindow = &window;
  TextLabel& title =
      ui::AddLabel(window, "Heading", "タイムアタック", Box(kLeft, 1110.0f, kWidth, 110.0f),
                   ui::kTitleFont, HorizontalAlign::Center, ui::kAccentDark);
  // The label is created with the Japanese text; the English one is kept beside it in this
  // component.
  title.gameObject().AddComponent<EnglishText>().Text = "Time Attack";
  constexpr float kButtonWidth = 440.0f;
  const float left = (ui::kScreenWidth - kButtonWidth) * 0.5f;
  const auto add = [&](const char* name, const char* caption, float bottom, ui::ButtonStyle style) {
    return &ui::AddButton(window, name, caption, Box(left, bottom, kButtonWidth, ui::kButtonHeight),
                          style);
  };
  LabelButton* rules = add("RuleButton", "ルール", 960.0f, ui::ButtonStyle::Secondary);
  LabelButton* ranking = add("RankingButton", "ランキング", 840.0f, ui::ButtonStyle::Secondary);
  LabelButton* start = add("StartButton", "スタート", 720.0f, ui::ButtonStyle::Primary);
  LabelButton* back = add("BackButton", "もどる", 560.0f, ui::ButtonStyle::Secondary);
  menu.RuleButton = &rules->gameObject();
  menu.RankingButton = &ranking->gameObject();
  menu.StartButton = &start->gameObject();
  menu.BackButton = &back->gameObject();
  built.exitButton = back;
  return menu;
}

// Builds both language versions of the rules over each other in one text box. Each label gets its
// own group, so that one can be hidden while the other shows.
RuleWindow& BuildRules(SceneObject& container) {
  SceneObject& window = ui::AddWindow(container, "Rules");
  auto& rules = window.AddComponent<RuleWindow>();
  rules.ThisWindow = &window;
  // Above the board, as every page is: the learner can try a rule on the beads while reading.
  AddAreaPanel(window);
  const Rect textBox = Box(kLeft + 20.0f, 600.0f, kWidth - 40.0f, 650.0f);
  // The third element is the address of a field, so the loop body stores each label's object
  // straight into `rules`. The tuples deduce plain const char* for the names, which gives both the
  // same type although the literals differ in length; the braced list needs that.
  for (const auto& [name, text, field] : {std::tuple{"RuleText", kRulesJa, &rules.RuleText},
                                          std::tuple{"RuleTextEn", kRulesEn, &rules.RuleTextEn}}) {
    TextLabel& label = ui::AddLabel(window, name, text, textBox, kRulesFont, HorizontalAlign::Left);
    label.verticalAlign = VerticalAlign::Top;
    ui::AddGroup(label.gameObject());
    *field = &label.gameObject();
  }
  LabelButton& fin =
      ui::AddButton(window, "FinButton", "とじる", Box(180.0f, 495.0f, 360.0f, ui::kButtonHeight));
  rules.FinButton = &fin.gameObject();
  // `rules` is itself a reference, so the capture refers to the component and not to a local
  // variable of this function; it stays valid after the builder returns. The same holds for the
  // other handlers here.
  ui::OnClick(fin, [&rules] { rules.DisableWindow(); });
  return rules;
}

// Shared by the row template and the board's stack, so that the plate drawn for a row is exactly
// as high as the space the stack reserves for it.
constexpr float kRankingRowHeight = 64.0f;

// The row template: rank, time and name in one line, laid out by the board's stack.
void BuildRankingRow(SceneObject& row) {
  constexpr float kRowWidth = 640.0f;
  constexpr float kRowHeight = kRankingRowHeight;
  auto& plate = row.AddComponent<Image>();
  plate.size = {kRowWidth, kRowHeight};
  plate.shape = ImageShape::RoundedRectangle;
  plate.cornerRadius = 18.0f;
  plate.color = ui::kCard;
  auto& content = row.AddComponent<RankingContent>();
  // Children stand relative to the row's centre, which the stack moves.
  const auto label = [&row](const char* name, float left, float width, float fontSize,
                            HorizontalAlign align) {
    SceneObject& object = row.AddChild(name);
    // `left` is measured from the row's left edge, but a child's position is that of its centre
    // relative to the row's centre. RankText, with left 10 and width 70, lands at 10 + 35 - 320 =
    // -275; NameText, with left 300 and width 330, at 300 + 165 - 320 = 145, so it ends 10 short
    // of the right edge.
    object.transform().SetLocalPosition({left + width * 0.5f - kRowWidth * 0.5f, 0.0f, 0.0f});
    auto& text = object.AddComponent<TextLabel>();
    text.size = {width, kRowHeight};
    text.fontSize = fontSize;
    text.align = align;
    // A row has a fixed height, so a long name must not wrap onto a second line.
    text.wrap = false;
    text.color = ui::kInk;
    return &object;
  };
  content.RankText = label("RankText", 10.0f, 70.0f, ui::kHeadingFont, HorizontalAlign::Center);
  content.TimeText = label("TimeText", 90.0f, 200.0f, ui::kBodyFont, HorizontalAlign::Left);
  content.NameText = label("NameText", 300.0f, 330.0f, 30.0f, HorizontalAlign::Left);
  // A learner's name is drawn as typed.
  content.NameText->GetComponent<TextLabel>()->literal = true;
}

// Builds the ranking page with an empty stack for its rows. The rows themselves are not made here:
// BuildRankingRow is registered as a template under RankingContent::kTemplateName, from which they
// can be created when there are records to show.
TimeAttackRanking& BuildRanking(SceneObject& container, const SceneContext& context) {
  SceneObject& window = ui::AddWindow(container, "Ranking");
  auto& ranking = window.AddComponent<TimeAttackRanking>();
  ranking.ThisWindow = &window;
  ranking.AppData = context.appData;
  ranking.Admob = context.admob;
  ranking.Soroban = context.soroban;
  // Above the board, as every page is.
  AddAreaPanel(window);
  ranking.TitleText = &ui::AddLabel(window, "TitleText", "ランキング",
                                    Box(kLeft, 1170.0f, kWidth, 86.0f), ui::kTitleFont)
                           .gameObject();
  AddCategoryButtons(window, 1050.0f, ranking);
  // A bare point with no size of its own, which only gives the stack its place; the rows bring
  // their own width and height.
  SceneObject& rows = ui::AddObject(window, "RankingContents", Rect{{360.0f, 1020.0f}, {}});
  auto& stack = rows.AddComponent<VerticalStack>();
  // Six rows (five ranks and a tie) fit between the category buttons and the back button.
  stack.spacing = 6.0f;
  // With the spacing of 6, six rows take 6 * 64 + 5 * 6 = 414 units. Raising the row height or the
  // spacing uses up the room above the back button.
  stack.rowHeight = kRankingRowHeight;
  ranking.RankingContents = &rows;
  LabelButton& back =
      ui::AddButton(window, "BackButton", "もどる", Box(180.0f, 495.0f, 360.0f, ui::kButtonHeight),
                    ui::ButtonStyle::Secondary);
  ranking.BackButton = &back.gameObject();
  ui::OnClick(back, [&ranking] { ranking.OnClickBackButton(); });
  // Must be registered under the same name by which rows are requested, and before the first row
  // is. Doing it while the page is built ensures that for anything that happens after the build.
  window.scene().resources().Add(RankingContent::kTemplateName, BuildRankingRow);
  return ranking;
}

// Builds the page where the number of digits is chosen before a run. TimeAttackWindow and
// MenuWindow are still unset when this returns, because the run does not exist yet;
// BuildTimeAttack fills them in before it returns, so before a button can be pressed.
TimeAtackSetting& BuildDigitSelect(SceneObject& container, const SceneContext& context) {
  SceneObject& window = ui::AddWindow(container, "DigitSelect");
  auto& select = window.AddComponent<TimeAtackSetting>();
  select.ThisWindow = &window;
  select.AppData = context.appData;
  select.Admob = context.admob;
  select.Soroban = context.soroban;
  AddAreaPanel(window);
  select.TitleText = &ui::AddLabel(window, "TitleText", "けた{数|すう}を\u200bえらんでください",
                                   Box(kLeft, 1170.0f, kWidth, 80.0f), ui::kHeadingFont)
                          .gameObject();
  AddCategoryButtons(window, 1040.0f, select);
  select.BestTimeTitleText =
      &ui::AddLabel(window, "BestTimeTitleText", "ベストタイム", Box(kLeft, 970.0f, kWidth, 50.0f),
                    ui::kBodyFont, HorizontalAlign::Center, ui::kMutedInk)
           .gameObject();
  // Starts with the component's own text for a missing time, so the label has the right content
  // even before a record is looked up.
  select.BestTimeText = &ui::AddLabel(window, "BestTimeText", TimeAtackSetting::kNoTime,
                                      Box(kLeft, 890.0f, kWidth, 80.0f), ui::kTitleFont)
                             .gameObject();
  select.NoteText =
      &ui::AddLabel(window, "NoteText",
                    "そろばんが\u200b{画面|がめん}に\u200b{収|おさ}まらない\u200bときは、\n"
                    "{設定|せってい}で\u200b{大|おお}きさと\u200b{位置|いち}を\u200b"
                    "{調整|ちょうせい}してください。",
                    Box(kLeft + 10.0f, 740.0f, kWidth - 20.0f, 130.0f), 28.0f,
                    HorizontalAlign::Center, ui::kMutedInk)
           .gameObject();
  constexpr float kButtonWidth = 300.0f;
  LabelButton& back = ui::AddButton(window, "BackButton", "もどる",
                                    Box(kLeft + 20.0f, 560.0f, kButtonWidth, ui::kButtonHeight),
                                    ui::ButtonStyle::Secondary);
  // Mirrors the back button: its right edge is kLeft + 20 from the right side of the screen, as
  // the back button's left edge is from the left side.
  LabelButton& start = ui::AddButton(window, "StartButton", "スタート",
                                     Box(ui::kScreenWidth - kLeft - 20.0f - kButtonWidth, 560.0f,
                                         kButtonWidth, ui::kButtonHeight));
  select.BackButton = &back.gameObject();
  select.StartButton = &start.gameObject();
  ui::OnClick(back, [&select] { select.OnClickBackButton(); });
  ui::OnClick(start, [&select] { select.OnClickStartButton(); });
  return select;
}

// Builds the result page as a child of the run's window, not as a page of its own, so it belongs
// to the run and can lie under the countdown after a retry. The name field and its register button
// are wired here; the retry and finish buttons are only stored, since their actions belong to the
// TimeAtack component, and BuildRun connects them.
TimeAttackResult& BuildResult(SceneObject& run, const SceneContext& context) {
  SceneObject& window = AddGroupedObject(run, "Result", Rect{{0.0f, 0.0f}, {}});
  auto& result = window.AddComponent<TimeAttackResult>();
  result.AppData = context.appData;
  AddAreaPanel(window);
  result.ResultText = &ui::AddLabel(window, "ResultText", "けっか",
                                    Box(kLeft, 1190.0f, kWidth, 66.0f), ui::kHeadingFont)
                           .gameObject();
  // One slot for each problem of a run, from the same constant that sets the number of panels.
  result.ResultImage =
      BuildResultSlots(window, kProblemsPerRun, Box(kLeft + 20.0f, 915.0f, kWidth - 40.0f, 270.0f))
          .slots;
  result.NoteText1Text =
      &ui::AddLabel(window, "NoteText1Text", "きろく", Box(kLeft, 865.0f, kWidth, 45.0f),
                    ui::kBodyFont, HorizontalAlign::Center, ui::kMutedInk)
           .gameObject();
  TextLabel& time = ui::AddLabel(window, "TimeText", "", Box(kLeft, 795.0f, kWidth, 70.0f), 56.0f);
  time.wrap = false;
  result.TimeText = &time.gameObject();
  TextLabel& notice = ui::AddLabel(window, "NoticeText", "", Box(kLeft, 703.0f, kWidth, 92.0f),
                                   ui::kBodyFont, HorizontalAlign::Center, ui::kAccentDark);
  notice.announced = true;
  result.NoticeText = &notice.gameObject();

  SceneObject& name =
      AddGroupedObject(window, "NameInput", Box(kLeft + 10.0f, 604.0f, 420.0f, ui::kButtonHeight));
  auto& input = name.AddComponent<TextInput>();
  input.size = {420.0f, ui::kButtonHeight};
  input.characterLimit = kNameLimit;
  input.fontSize = 36.0f;
  input.backgroundColor = ui::kSecondary;
  input.focusColor = ui::kAccent;
  input.placeholder = "なまえ";
  name.AddComponent<EnglishText>().Text = "Name";
  result.NameInput = &name;
  // The name field ends at kLeft + 430, so this leaves a gap of 20. The width of kWidth - 460
  // makes the button end 10 before the right end of the column, matching the field's inset of 10
  // on the left.
  LabelButton& set = ui::AddButton(window, "RegisterButton", "{登録|とうろく}",
                                   Box(kLeft + 450.0f, 604.0f, kWidth - 460.0f, ui::kButtonHeight));
  result.RegisterButton = &set.gameObject();
  // The new text is not passed on: OnNameEdited has to get it through the result's own fields, so
  // NameInput must be set before an edit can arrive.
  input.onValueChanged.AddListener([&result](const std::string&) { result.OnNameEdited(); });
  ui::OnClick(set, [&result] { result.OnClickRegisterButton(); });

  constexpr float kButtonWidth = 300.0f;
  LabelButton& retry = ui::AddButton(window, "RetryNewButton", "もう\u200b{一度|いちど}",
                                     Box(kLeft + 20.0f, 500.0f, kButtonWidth, ui::kButtonHeight));
  LabelButton& finish = ui::AddButton(
      window, "FinishButton", "おわる",
      Box(ui::kScreenWidth - kLeft - 20.0f - kButtonWidth, 500.0f, kButtonWidth, ui::kButtonHeight),
      ui::ButtonStyle::Secondary);
  result.RetryNewButton = &retry.gameObject();
  result.FinishButton = &finish.gameObject();
  return result;
}

// Builds the clock shown at the top of the run and hands its object to `attack`. The three number
// labels are given to the Timer component; the colons never change and are not kept.
void BuildStopwatch(SceneObject& run, TimeAtack& attack) {
  SceneObject& watch = AddGroupedObject(run, "Stopwatch", Rect{{0.0f, 0.0f}, {}});
  auto& timer = watch.AddComponent<Timer>();
  ui::AddCard(watch, "Card", Box(150.0f, 1150.0f, 420.0f, 110.0f));
  constexpr float kDigits = 90.0f;
  constexpr float kColon = 30.0f;
  // Three numbers and two colons take 3 * 90 + 2 * 30 = 330 units and are centred as one block. On
  // a screen 720 wide, left is 195: the numbers start at 195, 315 and 435, the colons at 285 and
  // 405, and the last number ends at 525, again 195 from the edge.
  const float left = (ui::kScreenWidth - 3.0f * kDigits - 2.0f * kColon) * 0.5f;
  const auto digits = [&](const char* name, float x) {
    TextLabel& label = ui::AddLabel(watch, name, "00", Box(x, 1160.0f, kDigits, 90.0f), 64.0f);
    label.wrap = false;
    return &label.gameObject();
  };
  timer.MinText = digits("MinText", left);
  ui::AddLabel(watch, "Colon1", ":", Box(left + kDigits, 1160.0f, kColon, 90.0f), 64.0f);
  timer.SecText = digits("SecText", left + kDigits + kColon);
  ui::AddLabel(watch, "Colon2", ":", Box(left + 2.0f * kDigits + kColon, 1160.0f, kColon, 90.0f),
               64.0f);
  timer.MsecText = digits("MsecText", left + 2.0f * (kDigits + kColon));
  attack.Timer = &watch;
}

// Makes all the problem panels of a run in advance, every one at the same place. Each has its own
// group, so they can be shown one at a time, and a run needs no new objects when it moves on to
// the next problem.
void BuildProblems(SceneObject& run, TimeAtack& attack) {
  for (int i = 0; i < kProblemsPerRun; ++i) {
    SceneObject& panel =
        AddGroupedObject(run, "Problem" + std::to_string(i), Rect{{0.0f, 0.0f}, {}});
    auto& problem = panel.AddComponent<TimeAtackProblem>();
    ui::AddCard(panel, "Card", Box(150.0f, 620.0f, 420.0f, 515.0f));
    // The caption counts from 1 while the index counts from 0: panel 0 reads "1 / 10" and panel 9
    // reads "10 / 10".
    ui::AddLabel(panel, "Number", std::to_string(i + 1) + " / " + std::to_string(kProblemsPerRun),
                 Box(170.0f, 1075.0f, 380.0f, 50.0f), 28.0f, HorizontalAlign::Left, ui::kMutedInk);
    // Five rows, each ended by a line break: from the top, so the empty last line falls below.
    TextLabel& rows = ui::AddLabel(panel, "ProblemText", "", Box(230.0f, 750.0f, 260.0f, 340.0f),
                                   44.0f, HorizontalAlign::Right);
    rows.verticalAlign = VerticalAlign::Top;
    rows.wrap = false;
    // The line under the sum: it covers heights 742 to 747, between the answer's box, which ends
    // at 735, and the rows' box, which starts at 750.
    ui::AddImage(panel, "Rule", Box(250.0f, 742.0f, 260.0f, 5.0f), ImageShape::Rectangle, ui::kInk);
    TextLabel& answer = ui::AddLabel(panel, "AnswerText", "0", Box(230.0f, 645.0f, 260.0f, 90.0f),
                                     56.0f, HorizontalAlign::Right, ui::kAccentDark);
    answer.wrap = false;
    problem.ProblemText = &rows.gameObject();
    problem.AnswerText = &answer.gameObject();
    // The position in this list must match the number in the panel's caption, so the panels have
    // to be added in loop order.
    attack.Problems.push_back(&panel);
  }
}

// Assembles the run page: stopwatch, problems and answer button, then the result, and the
// countdown over them. The order matters for the wiring as well, since the retry and finish
// handlers and the quit part need a finished result page.
TimeAtack& BuildRun(SceneObject& container, const SceneContext& context) {
  SceneObject& window = ui::AddWindow(container, "Run");
  auto& attack = window.AddComponent<TimeAtack>();
  attack.ThisWindow = &window;
  attack.Soroban = context.soroban;
  attack.Admob = context.admob;
  ui::AddBackdrop(window, "Backdrop", ui::kAboveBoard, kBackdrop);
  BuildStopwatch(window, attack);
  BuildProblems(window, attack);
  LabelButton& answer = ui::AddButton(window, "AnswerButton", "こたえる",
                                      Box(180.0f, 510.0f, 360.0f, ui::kButtonHeight));
  attack.AnswerButton = &answer.gameObject();
  // Shown only while a problem is: hidden until the first countdown ends.
  FadeGroup& answerGroup = ui::AddGroup(answer.gameObject());
  // Alpha only makes the button invisible. Its input is switched off as well because it occupies
  // part of the same area as the retry and finish buttons of the result, which must get the taps
  // meant for them.
  answerGroup.alpha = 0.0f;
  answerGroup.blocksInput = false;
  ui::OnClick(answer, [&attack] { attack.OnClickAnswerButton(); });

  TimeAttackResult& result = BuildResult(window, context);
  attack.ResultWindow = &result.gameObject();
  // The same two buttons are known to the result and to the run: the result builder lays them out,
  // and the handlers below send their clicks to `attack`, which controls the run.
  attack.RetryNewButton = result.RetryNewButton;
  attack.FinishButton = result.FinishButton;
  ui::OnClick(*result.RetryNewButton->GetComponent<LabelButton>(),
              [&attack] { attack.ReStartTimeAttack(); });
  ui::OnClick(*result.FinishButton->GetComponent<LabelButton>(),
              [&attack] { attack.OnClickFinishButton(); });

  // The countdown lies over everything and takes every touch, so nothing under it is tapped
  // while it runs (the result of the last run stays visible under it after a retry).
  SceneObject& wait = AddGroupedObject(window, "WaitReady", Rect{{0.0f, 0.0f}, {}});
  ui::AddBackdrop(wait, "Veil", ui::kAboveBoard, kVeil);
  ui::AddImage(wait, "Disc", Box(210.0f, 720.0f, 300.0f, 300.0f), ImageShape::Circle, ui::kAccent);
  // Has the same box as the disc, so the number is centred on it. The text starts at the first
  // number of the countdown.
  TextLabel& count = ui::AddLabel(wait, "WaitReadyText", "3", Box(210.0f, 720.0f, 300.0f, 300.0f),
                                  180.0f, HorizontalAlign::Center, ui::kOnAccent);
  count.wrap = false;
  attack.WaitReady = &wait;
  attack.WaitReadyText = &count.gameObject();
  // Takes the result's finish button and the result's object, so it can only be called after
  // BuildResult.
  BuildSeriesQuit(window, *result.FinishButton->GetComponent<LabelButton>(), result.gameObject(),
                  nullptr, kTimeNotKept);
  return attack;
}

}  // namespace

// Works in two passes: first every page is built, then the links between pages are set, because
// pages refer to each other in both directions and no building order could satisfy them all. The
// returned pointers refer to objects in the tree under `parent` and own nothing.
TimeAttackObjects BuildTimeAttack(SceneObject& parent, const SceneContext& context) {
  TimeAttackObjects built;
  SceneObject& container = ui::AddWindow(parent, "TimeAttackWindow");
  auto& window = container.AddComponent<TimeAttackWindow>();
  window.ThisWindow = &container;
  built.window = &window;
  built.windowObject = &container;
  // The menu adds no backdrop of its own, unlike the other pages, so this one is what lies behind
  // it.
  ui::AddBackdrop(container, "Backdrop", ui::kAboveBoard, kBackdrop);

  TimeAttackMenu& menu = BuildMenu(container, built);
  window.MenuWindow = menu.ThisWindow;
  RuleWindow& rules = BuildRules(container);
  TimeAttackRanking& ranking = BuildRanking(container, context);
  TimeAtackSetting& select = BuildDigitSelect(container, context);
  TimeAtack& run = BuildRun(container, context);
  // The digit selection leads on to the run or back to the menu, and the run leads back to the
  // digit selection. These pointers close that circle and can be set only now that all three pages
  // exist.
  select.TimeAttackWindow = &run.gameObject();
  select.MenuWindow = menu.ThisWindow;
  run.TimeAttackSettingWindow = select.ThisWindow;
  built.run = &run;

  ui::OnClick(*menu.RuleButton->GetComponent<LabelButton>(), [&rules] { rules.EnableWindow(); });
  ui::OnClick(*menu.RankingButton->GetComponent<LabelButton>(),
              [&ranking] { ranking.EnableWindow(); });
  ui::OnClick(*menu.StartButton->GetComponent<LabelButton>(), [&select] { select.EnableWindow(); });
  // Closes the whole time attack, not just the menu page. The same button is returned as
  // exitButton, so the caller can attach its own step to the same press.
  ui::OnClick(*built.exitButton, [&window] { window.DisableWindow(); });
  return built;
}

}  // namespace zorvella
