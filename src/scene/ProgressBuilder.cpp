/*
 * Builds the progress window: a ProgressWindow component on the window object, a title, five tabs,
 * a page for each tab and two buttons at the foot. The page builders create labels, images and
 * lines, mostly without text, and store their objects in the component's fields, which is how the
 * component reaches them later. Clicks go the other way, through handlers that hold a reference to
 * the component. The window and its component therefore have to come first, and the pages before
 * the builders that fill them.
 */
#include "scene/ProgressBuilder.h"

#include <array>
#include <numeric>
#include <string>
#include <tuple>

#include "platform/FadeGroup.h"
#include "platform/Polyline.h"
#include "platform/SceneObject.h"
#include "progress/ProgressWindow.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr Color kBackdrop{0.97f, 0.95f, 0.91f, 1.0f};
// Used for a calendar cell as built and for the track behind a technique's bar.
constexpr Color kBarPaper{0.93f, 0.90f, 0.84f, 1.0f};
// One, two and three digits: the board's red, the wrong mark's blue, a pine green.
constexpr Color kLineColors[] = {kAccent, kWrong, Color{0.13f, 0.48f, 0.27f, 1.0f}};
constexpr float kSmallFont = 26.0f;
constexpr float kCellWidth = 88.0f;
// Cells of 88 leave a gap of 6. Seven columns take 6 * 94 + 88 = 652, within the 660 that the
// page's widest labels use.
constexpr float kCellPitch = 94.0f;
constexpr float kRowPitch = 38.0f;
constexpr float kDateFont = 18.0f;
// The times chart's lines keep this far inside its card; a date stands centred under them.
constexpr float kChartInset = 24.0f;

// A page is an empty object at the origin that groups its children. The boxes of the children are
// given in the window's coordinates, not relative to a page or a row, so all pages lie over the
// same area.
SceneObject& AddPage(SceneObject& window, const char* name) {
  SceneObject& page = AddObject(window, name, Box(0.0f, 0.0f, 0.0f, 0.0f));
  AddGroup(page);
  return page;
}

// Makes the grid only: which date a cell stands for is not decided here. Cells are numbered row by
// row from the top left, seven to a week, under the weekday label of the same column.
void BuildCalendar(SceneObject& page, ProgressWindow& progress) {
  progress.CalendarRange = &AddLabel(page, "Range", "", Box(kMargin, 1040.0f, 330.0f, 40.0f), 28.0f,
                                     HorizontalAlign::Left, kMutedInk)
                                .gameObject();
  progress.CalendarSummary = &AddLabel(page, "Summary", "", Box(360.0f, 1040.0f, 330.0f, 40.0f),
                                       28.0f, HorizontalAlign::Right, kInk)
                                  .gameObject();
  for (int day = 0; day < 7; ++day) {
    const float left = kMargin + kCellPitch * static_cast<float>(day);
    progress.WeekdayTexts[day] =
        &AddLabel(page, "Weekday" + std::to_string(day), "", Box(left, 996.0f, kCellWidth, 34.0f),
                  kSmallFont, HorizontalAlign::Center, kMutedInk)
             .gameObject();
  }
  for (int cell = 0; cell < coach::ProgressSummary::kCalendarDays; ++cell) {
    const int week = cell / 7;
    const float left = kMargin + kCellPitch * static_cast<float>(cell % 7);
    // Cell 9 is in week 1 and column 2, so its left edge is kMargin + 188 and its bottom 994 - 96
    // = 898. Weeks are 48 apart and cells 44 high, which leaves 4 between them.
    const Rect box = Box(left, 994.0f - 48.0f * static_cast<float>(week + 1), kCellWidth, 44.0f);
    Image& image =
        AddImage(page, "Day" + std::to_string(cell), box, ImageShape::RoundedRectangle, kBarPaper);
    image.cornerRadius = 10.0f;
    progress.DayCells[cell] = &image.gameObject();
    // The day of the month in the corner, the day's problems beside it.
    const Rect dateBox =
        Box(left + 6.0f, 994.0f - 48.0f * static_cast<float>(week + 1) + 18.0f, 34.0f, 24.0f);
    // The date and the count are children of the cell's image, so they belong to the cell and not
    // to the page.
    TextLabel& date = AddLabel(image.gameObject(), "Date", "", dateBox, kDateFont,
                               HorizontalAlign::Left, kMutedInk);
    date.wrap = false;
    progress.DayDates[cell] = &date.gameObject();
    // Starts 34 in and ends 4 short of the cell's right edge. It overlaps the date's box by 6, but
    // the date is aligned left and the count right, which keeps the two texts apart.
    const Rect countBox =
        Box(left + 34.0f, box.center.y - box.size.y * 0.5f, kCellWidth - 38.0f, box.size.y);
    progress.DayTexts[cell] = &AddLabel(image.gameObject(), "Count", "", countBox, kSmallFont,
                                        HorizontalAlign::Right, kOnAccent)
                                   .gameObject();
  }
}

// Two columns of identical rows that show one group of techniques at a time. The arrows only pass
// a step of -1 or 1 to the component; the rows are made once here and their objects are kept for
// refilling.
void BuildTechniques(SceneObject& page, ProgressWindow& progress) {
  LabelButton& previous = AddButton(page, "PrevGroupButton", "<",
                                    Box(kMargin, 1020.0f, 84.0f, 64.0f), ButtonStyle::Secondary);
  LabelButton& next = AddButton(page, "NextGroupButton", ">", Box(606.0f, 1020.0f, 84.0f, 64.0f),
                                ButtonStyle::Secondary);
  progress.PrevGroupButton = &previous.gameObject();
  progress.NextGroupButton = &next.gameObject();
  OnClick(previous, [&progress] { progress.OnClickGroup(-1); });
  OnClick(next, [&progress] { progress.OnClickGroup(1); });
  progress.GroupText =
      &AddLabel(page, "GroupText", "", Box(120.0f, 1020.0f, 480.0f, 64.0f), 30.0f).gameObject();
  for (int column = 0; column < 2; ++column) {
    const float left = kMargin + 340.0f * static_cast<float>(column);
    progress.ColumnTexts[column] =
        &AddLabel(page, "Column" + std::to_string(column), "", Box(left, 974.0f, 320.0f, 36.0f),
                  kSmallFont, HorizontalAlign::Left, kMutedInk)
             .gameObject();
    for (int i = 0; i < ProgressWindow::kRowsPerColumn; ++i) {
      // The first row hangs one pitch below 954, so row 2 has its bottom at 954 - 3 * 38 = 840. A
      // row is 36 high, 2 less than the pitch.
      const float bottom = 954.0f - kRowPitch * static_cast<float>(i + 1);
      SceneObject& row = AddObject(page, "Row" + std::to_string(column) + "_" + std::to_string(i),
                                   Box(left, bottom, 320.0f, 36.0f));
      // The slots run down the whole left column before the right one. Code that fills Rows has to
      // use the same order, or names and counts land in the wrong column.
      ProgressWindow::TechniqueRow& slot =
          progress.Rows[column * ProgressWindow::kRowsPerColumn + i];
      slot.row = &row;
      slot.label = &AddLabel(row, "Label", "", Box(left, bottom, 150.0f, 36.0f), kSmallFont,
                             HorizontalAlign::Left)
                        .gameObject();
      // The count has room for three digits and its mark (◯194), the bar what is left.
      const Rect bar = Box(left + 154.0f, bottom + 7.0f, 92.0f, 22.0f);
      // The track and the fill share one rectangle, so the fill as built covers its track
      // completely. The radius is half the height of 22, which gives round ends.
      AddImage(row, "BarPaper", bar, ImageShape::RoundedRectangle, kBarPaper).cornerRadius = 11.0f;
      Image& fill = AddImage(row, "Bar", bar, ImageShape::RoundedRectangle, kAccent);
      fill.cornerRadius = 11.0f;
      slot.bar = &fill.gameObject();
      TextLabel& counts = AddLabel(row, "Counts", "", Box(left + 248.0f, bottom, 72.0f, 36.0f),
                                   kSmallFont, HorizontalAlign::Right, kMutedInk);
      // Kept on one line, since the box is only 72 wide and the row has no height for a second
      // line.
      counts.wrap = false;
      slot.counts = &counts.gameObject();
    }
  }
}

// The index runs over one, two and three digits and ties together a legend dot, its text and a
// line in the same colour. The three lines share one chart area, so they can be compared directly.
void BuildTimes(SceneObject& page, ProgressWindow& progress) {
  const Rect chart = Box(160.0f, 680.0f, 530.0f, 320.0f);
  AddCard(page, "Chart", chart);
  for (int digits = 0; digits < 3; ++digits) {
    const float left = 160.0f + 180.0f * static_cast<float>(digits);
    // The dot's centre is at 1044 + 10 = 1054, the same height as the middle of its text box, 1034
    // + 20.
    AddImage(page, "LegendDot" + std::to_string(digits), Box(left, 1044.0f, 20.0f, 20.0f),
             ImageShape::Circle, kLineColors[digits]);
    progress.LegendTexts[digits] =
        &AddLabel(page, "Legend" + std::to_string(digits), "",
                  Box(left + 28.0f, 1034.0f, 150.0f, 40.0f), kSmallFont, HorizontalAlign::Left)
             .gameObject();
    SceneObject& object = AddObject(page, "Line" + std::to_string(digits), chart);
    auto& line = object.AddComponent<Polyline>();
    // The inset comes off both sides: 530 - 48 = 482 wide and 320 - 48 = 272 high. The date labels
    // below use the same inset, so a change to kChartInset moves both.
    line.size = chart.size - Vector2{2.0f * kChartInset, 2.0f * kChartInset};
    line.color = kLineColors[digits];
    // Room for the longest series is taken now, so filling the line up to that many points does
    // not reallocate.
    line.points.reserve(Progress::kMostDays);
    progress.TimeLines[digits] = &object;
  }
  // The scale's times, in seconds, left of the chart.
  for (auto [label, name, bottom] : {std::tuple{&progress.TimeTop, "Fastest", 964.0f},
                                     std::tuple{&progress.TimeBottom, "Slowest", 686.0f}}) {
    // The tuple carries the address of the field to set, so one loop body serves both labels. The
    // upper box ends at 998, just under the card's top edge of 1000, and the lower one starts at
    // 686, just above its bottom edge of 680.
    TextLabel& time = AddLabel(page, name, "", Box(0.0f, bottom, 156.0f, 34.0f), kSmallFont,
                               HorizontalAlign::Right, kMutedInk);
    time.wrap = false;
    *label = &time.gameObject();
  }
  // The two ends of the lines' area: 425 - 265 + 24 = 184 and 425 + 265 - 24 = 666. Each date box
  // is 120 wide and starts 60 to the left of its end, so the date is centred under it.
  const float firstX = chart.center.x - chart.size.x * 0.5f + kChartInset;
  const float lastX = chart.center.x + chart.size.x * 0.5f - kChartInset;
  progress.TimeFirstDay =
      &AddLabel(page, "FirstDay", "", Box(firstX - 60.0f, 636.0f, 120.0f, 36.0f), kSmallFont,
                HorizontalAlign::Center, kMutedInk)
           .gameObject();
  progress.TimeLastDay = &AddLabel(page, "LastDay", "", Box(lastX - 60.0f, 636.0f, 120.0f, 36.0f),
                                   kSmallFont, HorizontalAlign::Center, kMutedInk)
                              .gameObject();
  // Shares its centre, 425 by 840, with the chart card, so a message for an empty chart stands in
  // the middle of it.
  progress.TimeEmpty =
      &AddLabel(page, "Empty", "", Box(180.0f, 760.0f, 490.0f, 160.0f), 28.0f).gameObject();
}

// Each body's levels three to a row under its heading, the note on the ready mark, and the
// latest sittings beside the way to sit a paper.
LabelButton& BuildExams(SceneObject& page, ProgressWindow& progress) {
  constexpr int kPerRow = 3;
  // This and kRowPitch hide the constants of the same names at the top of the file, for this
  // function only.
  constexpr float kCellWidth = 220.0f;
  constexpr float kRowPitch = 44.0f;
  constexpr float kHeadingHeight = 36.0f;
  // A cursor that moves down the page: each body takes its heading, its rows of levels and a gap
  // of 8. With six levels that is 36 + 88 + 8 = 132, so a second heading starts at 942.
  float top = 1074.0f;
  for (int column = 0; column < ProgressWindow::kExamColumns; ++column) {
    progress.ExamBodyTexts[column] =
        &AddLabel(page, "Body" + std::to_string(column), "",
                  Box(kMargin, top - kHeadingHeight, 660.0f, kHeadingHeight), 26.0f,
                  HorizontalAlign::Left, kMutedInk)
             .gameObject();
    top -= kHeadingHeight;
    // The mental paper's four levels take two rows as the League's six do.
    for (int row = 0; row < ProgressWindow::kExamRows; ++row) {
      // Slots run through all levels of one body before the next, and the level and mark arrays
      // share the index. Within a body, level 4 falls in the second row and second column, since 4
      // / 3 = 1 and 4 % 3 = 1.
      const int slot = column * ProgressWindow::kExamRows + row;
      const float left = kMargin + kCellWidth * static_cast<float>(row % kPerRow);
      const float bottom = top - kRowPitch * static_cast<float>(row / kPerRow + 1);
      const std::string name = std::to_string(column) + "_" + std::to_string(row);
      progress.ExamLevelTexts[slot] =
          &AddLabel(page, "Level" + name, "", Box(left, bottom, 88.0f, 44.0f), 26.0f,
                    HorizontalAlign::Left)
               .gameObject();
      progress.ExamMarkTexts[slot] =
          &AddLabel(page, "Mark" + name, "", Box(left + 84.0f, bottom, 134.0f, 44.0f), 22.0f,
                    HorizontalAlign::Left, kAccent)
               .gameObject();
    }
    // The division is a whole-number one, so kExamRows has to be a multiple of kPerRow; otherwise
    // a last, partly filled row would not be counted and the next heading would lie over it.
    top -= kRowPitch * static_cast<float>(ProgressWindow::kExamRows / kPerRow) + 8.0f;
  }
  progress.ExamNote = &AddLabel(page, "Note", "", Box(kMargin, 720.0f, 660.0f, 80.0f), 22.0f,
                                HorizontalAlign::Left, kMutedInk)
                           .gameObject();
  progress.ExamHistoryText = &AddLabel(page, "History", "", Box(kMargin, 600.0f, 460.0f, 110.0f),
                                       20.0f, HorizontalAlign::Left, kInk)
                                  .gameObject();
  // Returned without a click handler, because what sitting a paper opens lies outside this window;
  // BuildProgress passes the button on as examsButton.
  return AddLocalButton(page, "SitButton", "うけてみる", "Sit one",
                        Box(500.0f, 610.0f, 190.0f, 76.0f));
}

// The ladder in two columns of ten, 10級 at the top left: each level's name and mark, and on the
// right of its row its last test's points and the tests taken. Both span the row, one from each
// end: the longest name and the longest record of a language still leave a gap between them.
void BuildLadder(SceneObject& page, ProgressWindow& progress) {
  // Half the levels go in each column, so kLadderLevels has to be even. With 21, kRows would be 10
  // and level 20 would start a third column.
  constexpr int kRows = ProgressWindow::kLadderLevels / 2;
  constexpr float kRowHeight = 39.0f;
  constexpr float kRowWidth = 320.0f;
  for (int level = 0; level < ProgressWindow::kLadderLevels; ++level) {
    const float left = kMargin + 340.0f * static_cast<float>(level / kRows);
    // Level 13 goes in the right column, row 3, with its bottom at 1040 - 117 = 923. The tenth row
    // ends at 689, just above the note, whose top is 686.
    const float bottom = 1040.0f - kRowHeight * static_cast<float>(level % kRows);
    const std::string name = std::to_string(level);
    progress.LadderNames[level] =
        &AddLabel(page, "Level" + name, "", Box(left, bottom, kRowWidth, kRowHeight), kSmallFont,
                  HorizontalAlign::Left, kInk)
             .gameObject();
    progress.LadderRecords[level] =
        &AddLabel(page, "Record" + name, "", Box(left, bottom, kRowWidth, kRowHeight), kSmallFont,
                  HorizontalAlign::Right, kMutedInk)
             .gameObject();
  }
  progress.LadderNote = &AddLabel(page, "Note", "", Box(kMargin, 600.0f, 660.0f, 86.0f), kSmallFont,
                                  HorizontalAlign::Left, kMutedInk)
                             .gameObject();
}

}  // namespace

// The tab captions, tab widths, page names and Pages share one index, the number that OnClickTab
// gets. A new or moved page has to change all of them together with the builder calls below.
ProgressObjects BuildProgress(SceneObject& parent) {
  SceneObject& window = AddWindow(parent, "Progress");
  AddBackdrop(window, "Backdrop", kAboveBoard, kBackdrop);
  auto& progress = window.AddComponent<ProgressWindow>();
  progress.ThisWindow = &window;
  progress.TitleText =
      &AddLabel(window, "TitleText", "きろく", Box(kMargin, 1190.0f, 660.0f, 70.0f), kHeadingFont)
           .gameObject();
  constexpr const char* kTabs[] = {"カレンダー", "わざ", "タイム", "けんてい", "あんざん"};
  // Five tabs, each as wide as its longer caption of the two languages needs at the smallest
  // text size (カレンダー, Techniques), the row centred.
  constexpr std::array<float, ProgressWindow::kPages> kTabWidths = {146.0f, 156.0f, 94.0f, 120.0f,
                                                                    120.0f};
  constexpr float kTabGap = 4.0f;
  // The widths add up to 636 and the four gaps to 16, so the row is 652 wide. The start value 0.0f
  // makes accumulate sum in float; a plain 0 would sum in int.
  constexpr float kTabRow = std::accumulate(kTabWidths.begin(), kTabWidths.end(), 0.0f) +
                            (ProgressWindow::kPages - 1) * kTabGap;
  float tabLeft = (kScreenWidth - kTabRow) * 0.5f;
  for (int page = 0; page < ProgressWindow::kPages; ++page) {
    LabelButton& tab =
        AddButton(window, "Tab" + std::to_string(page), kTabs[page],
                  Box(tabLeft, 1100.0f, kTabWidths[page], 76.0f), ButtonStyle::Secondary);
    tabLeft += kTabWidths[page] + kTabGap;
    tab.label().fontSize = kSmallFont;
    progress.TabButtons[page] = &tab.gameObject();
    // `page` is captured by value because the loop variable changes and is gone by the time of a
    // click. The component is captured by reference and has to outlive the tab.
    OnClick(tab, [&progress, page] { progress.OnClickTab(page); });
  }
  constexpr const char* kPageNames[] = {"Calendar", "Techniques", "Times", "Exams", "Ladder"};
  for (int page = 0; page < ProgressWindow::kPages; ++page) {
    progress.Pages[page] = &AddPage(window, kPageNames[page]);
  }
  BuildCalendar(*progress.Pages[0], progress);
  BuildTechniques(*progress.Pages[1], progress);
  BuildTimes(*progress.Pages[2], progress);
  LabelButton& sit = BuildExams(*progress.Pages[3], progress);
  BuildLadder(*progress.Pages[ProgressWindow::kLadderPage], progress);

  LabelButton& back =
      AddButton(window, "BackButton", "もどる", Box(kMargin, 490.0f, 250.0f, kButtonHeight),
                ButtonStyle::Secondary);
  LabelButton& report = AddButton(window, "ExportButton", "{印刷用|いんさつよう}ページ",
                                  Box(300.0f, 490.0f, 390.0f, kButtonHeight));
  progress.BackButton = &back.gameObject();
  progress.ExportButton = &report.gameObject();
  OnClick(back, [&progress] { progress.DisableWindow(); });
  OnClick(report, [&progress] { progress.OnClickExport(); });
  // Back already closes the window through the handler above; it is returned as well so that the
  // scene can add its own reaction.
  return {&progress, &back, &sit};
}

}  // namespace zorvella
