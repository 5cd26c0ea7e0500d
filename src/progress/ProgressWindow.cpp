/*
 * Fills the progress window from the learner's stored record and answers its buttons. EnableWindow
 * refreshes the contents and then asks for the window to be shown; that request, like the one to
 * hide it, is worked off by Update. page_ and group_ keep the open tab and the chosen technique
 * group between clicks. The Show methods take the summary made by Refresh or read the book through
 * Learner(), and write into the objects set in the scene. The two text helpers for days and times
 * also serve the report page.
 */
#include "progress/ProgressWindow.h"

#include <algorithm>
#include <cstdio>

#include "coach/Mastery.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "exams/ExamReadiness.h"
#include "exams/ExamTexts.h"
#include "pages/LessonContentFiles.h"
#include "pages/LessonWebPages.h"
#include "platform/AppServices.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LocalDay.h"
#include "platform/Log.h"
#include "platform/Polyline.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TextLabel.h"
#include "progress/DayShade.h"
#include "progress/LearnerProgress.h"
#include "progress/ProgressReport.h"

namespace zorvella {
namespace {

using coach::ProgressSummary;

using shade::kPractice;
using shade::Mix;
// The empty end of the colour scale: ShowGroup mixes it with kPractice for techniques not yet
// mastered.
constexpr Color kNoPractice = shade::kPaper;

constexpr const char* kWeekdaysJ[] = {"日", "月", "火", "水", "木", "金", "土"};
constexpr const char* kWeekdaysE[] = {"S", "M", "T", "W", "T", "F", "S"};

// The groups of the lessons a learner can take: those whose explanation is in the build.
int ShownGroupCount() {
  return static_cast<int>(coach::TechniqueGroupsUpTo(LessonContentFiles::kLessons).size());
}

// Does nothing when the object is not set or carries no Image, so callers need no check of their
// own.
void SetImage(SceneObject* object, Color color, float fill) {
  if (object == nullptr) return;
  if (Image* image = object->GetComponent<Image>()) {
    image->color = color;
    image->fillAmount = fill;
  }
}

// The techniques of `group`, split into its adding half and its taking half.
std::array<std::vector<coach::TechniqueId>, 2> ColumnsOf(coach::TechniqueGroup group) {
  std::vector<coach::TechniqueId> all;
  for (const coach::Technique& technique : coach::Techniques()) {
    if (technique.group == group) all.push_back(technique.id);
  }
  // An odd one goes to the left: 9 techniques split into 5 and 4, a single one into 1 and 0. The
  // split is by position alone, so the list must name a group's adding techniques before its
  // taking ones.
  const size_t left = (all.size() + 1) / 2;
  return {std::vector<coach::TechniqueId>(all.begin(), all.begin() + left),
          std::vector<coach::TechniqueId>(all.begin() + left, all.end())};
}

constexpr const char* kExportJ = "{印刷用|いんさつよう}ページ";
constexpr const char* kExportE = "Page to print";
constexpr const char* kExportFailedJ = "ページを{作|つく}れませんでした";
constexpr const char* kExportFailedE = "Could not write it";

// 分 read as a child says it after the number: 2ふん, 3ぷん, 10ぷん.
std::string MinutesWord(int32_t minutes) {
  // Only the last digit decides: 12 ends in 2 and takes ふん, while 13 and 20 take ぷん. The digits
  // left to ふん are 2, 5, 7 and 9.
  const int last = minutes % 10;
  const bool p = last == 0 || last == 1 || last == 3 || last == 4 || last == 6 || last == 8;
  return p ? "{分|ぷん}" : "{分|ふん}";
}

}  // namespace

std::string MonthDayText(int32_t day) {
  const CivilDate date = CivilDateOf(day);
  return std::to_string(date.month) + "/" + std::to_string(date.day);
}

std::string SecondsText(int32_t hundredths, bool japanese) {
  char text[24];
  // The hundredths are padded to two digits, so 905 reads 9.05 and not 9.5.
  std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
  return std::string(text) + (japanese ? "びょう" : " s");
}

void ProgressWindow::Start() {
  // Only English is set here, so the scene itself has to carry the Japanese texts.
  if (!TextsAreJapanese(scene())) {
    SetLabelText(TitleText, "Progress");
    SetButtonCaption(TabButtons[0], "Calendar");
    SetButtonCaption(TabButtons[1], "Techniques");
    SetButtonCaption(TabButtons[2], "Times");
    SetButtonCaption(TabButtons[3], "Exams");
    SetButtonCaption(BackButton, "Back");
    SetButtonCaption(ExportButton, kExportE);
  }
  Misc::SetObjectDisable(ThisWindow);
}

void ProgressWindow::Update(float) { switch_.Step(ThisWindow); }

void ProgressWindow::EnableWindow() {
  // Puts the usual caption back, as a failed export leaves its message on the button.
  SetButtonCaption(ExportButton, TextsAreJapanese(scene()) ? kExportJ : kExportE);
  // Filled before it is shown, so the window does not come up with the numbers of its last
  // opening.
  Refresh();
  switch_.RequestShow();
}

void ProgressWindow::DisableWindow() { switch_.RequestHide(); }

void ProgressWindow::OnClickTab(int page) {
  // ShowPage activates only the page equal to page_, so a number out of range would leave them all
  // hidden.
  page_ = std::clamp(page, 0, kPages - 1);
  ShowPage();
}

void ProgressWindow::OnClickGroup(int step) {
  // Added as a plain int and clamped before it becomes a group again, because ShowGroup uses the
  // value as an index: a step of -1 at group 0 stays at 0. The clamp needs at least one shown
  // group.
  const int next = static_cast<int>(group_) + step;
  group_ = static_cast<coach::TechniqueGroup>(std::clamp(next, 0, ShownGroupCount() - 1));
  ShowGroup(TextsAreJapanese(scene()));
}

void ProgressWindow::OnClickExport() {
  LearnerProgress& progress = Learner();
  // kFileName begins with a slash, so none is added here.
  const std::string path = progress.DataFolder() + ProgressReport::kFileName;
  const bool japanese = TextsAreJapanese(scene());
  if (!ProgressReport::Write(*services().files, path, progress.Book().record(), progress.today(),
                             japanese, *services().log, progress.AnswerLogRows())) {
    // Said on the button itself: the page holds no data, so nothing of the learner's is lost,
    // and the log keeps the reason.
    SetButtonCaption(ExportButton, japanese ? kExportFailedJ : kExportFailedE);
    // Nothing is opened after a failure, as the file at this path may be missing or left from an
    // earlier export.
    return;
  }
  services().app->OpenURL(LessonWebPages::FileUrl(path));
}

// Searched for on each call and returned as a reference, so callers need no null check; a scene
// set up without the component throws.
LearnerProgress& ProgressWindow::Learner() const {
  LearnerProgress* progress = LearnerProgress::Find(scene());
  if (progress == nullptr)
    throw std::logic_error("ProgressWindow: no LearnerProgress in the scene");
  return *progress;
}

void ProgressWindow::ShowPage() {
  const bool japanese = TextsAreJapanese(scene());
  for (int i = 0; i < kPages; ++i) {
    if (Pages[i]) Pages[i]->SetActive(i == page_);
    // The open page's own tab cannot be pressed; the others can.
    SetButtonInteractable(TabButtons[i], i != page_);
    if (Button* tab = TabButtons[i] != nullptr ? TabButtons[i]->GetComponent<Button>() : nullptr) {
      tab->spokenState = SpokenState({.chosen = i == page_}, japanese);
    }
  }
  // Filled whenever its page is shown. Refresh ends in ShowPage, so an open exams page is renewed
  // there too and needs no call of its own.
  if (page_ == kExamsPage) ShowExams(japanese);
}

void ProgressWindow::Refresh() {
  LearnerProgress& progress = Learner();
  // One summary serves the calendar and the times, so both show the same state of the record.
  const ProgressSummary summary = coach::Summarize(progress.Book().record(), progress.today());
  const bool japanese = TextsAreJapanese(scene());
  ShowCalendar(summary, japanese);
  ShowGroup(japanese);
  ShowTimes(summary, japanese);
  ShowPage();
}

void ProgressWindow::ShowCalendar(const ProgressSummary& summary, bool japanese) {
  for (int i = 0; i < 7; ++i)
    SetLabelText(WeekdayTexts[i], japanese ? kWeekdaysJ[i] : kWeekdaysE[i]);
  for (int i = 0; i < ProgressSummary::kCalendarDays; ++i) {
    const int32_t problems = summary.calendarProblems[i];
    // The shade gives the square's fill and the ink for both texts on it, which have to change
    // together to stay readable.
    const DayShade shade = ShadeOfDay(problems);
    SetImage(DayCells[i], shade.fill, 1.0f);
    // A day without problems shows its date alone, not a 0.
    SetLabelText(DayTexts[i], problems > 0 ? std::to_string(problems) : std::string());
    SetLabelText(DayDates[i], std::to_string(CivilDateOf(summary.calendarDays[i]).day));
    for (SceneObject* text : {DayTexts[i], DayDates[i]}) {
      if (TextLabel* label = text != nullptr ? text->GetComponent<TextLabel>() : nullptr) {
        label->color = shade.ink;
      }
    }
  }
  // Takes the first and last squares as the range, which relies on calendarDays running in order.
  // The squares show only the day of the month, so this label is where the month can be read.
  SetLabelText(CalendarRange, MonthDayText(summary.calendarDays.front()) + " – " +
                                  MonthDayText(summary.calendarDays.back()));
  const std::string days = std::to_string(summary.daysPractised);
  const std::string problems = std::to_string(summary.problems);
  const std::string minutes = std::to_string(summary.minutes);
  SetLabelText(
      CalendarSummary,
      japanese ? days + "日  " + problems + "{問|もん}  " + minutes + MinutesWord(summary.minutes)
               : days + (summary.daysPractised == 1 ? " day, " : " days, ") + problems +
                     (summary.problems == 1 ? " problem, " : " problems, ") + minutes + " min");
}

void ProgressWindow::ShowGroup(bool japanese) {
  const coach::MasteryModel& model = Learner().Book().model();
  // The group's number is the index here, so TechniqueGroups() must keep the order of the enum.
  const coach::TechniqueGroupInfo& info = coach::TechniqueGroups()[static_cast<int>(group_)];
  const std::string lesson = std::to_string(info.firstLesson);
  SetLabelText(GroupText, japanese ? std::string(info.nameJ) + "（レッスン" + lesson + "）"
                                   : std::string(info.nameE) + " (lesson " + lesson + ")");
  const bool single = group_ == coach::TechniqueGroup::Direct;
  // Groups without an adding and a taking half are still laid out in two columns, but with blank
  // headings.
  const bool halves = info.addingThenTaking;
  SetLabelText(ColumnTexts[0], !halves ? "" : japanese ? "{足|た}す" : "Adding");
  SetLabelText(ColumnTexts[1], !halves ? "" : japanese ? "{引|ひ}く" : "Taking");
  SetButtonInteractable(PrevGroupButton, static_cast<int>(group_) > 0);
  SetButtonInteractable(NextGroupButton, static_cast<int>(group_) + 1 < ShownGroupCount());
  const auto columns = ColumnsOf(group_);
  for (int column = 0; column < 2; ++column) {
    for (int i = 0; i < kRowsPerColumn; ++i) {
      // Rows is one flat array, the left column first: row 2 of the right column is at
      // kRowsPerColumn + 2. A column shows at most kRowsPerColumn techniques.
      const TechniqueRow& row = Rows[column * kRowsPerColumn + i];
      const bool used = static_cast<size_t>(i) < columns[column].size();
      // Rows beyond the group's techniques are hidden, since they may still hold the texts of the
      // group shown before.
      if (row.row) row.row->SetActive(used);
      if (!used) continue;
      const coach::TechniqueId id = columns[column][i];
      const coach::Technique& technique = coach::TechniqueOf(id);
      const coach::TechniqueMastery& mastery = model.Of(id);
      SetLabelText(row.label, single ? (japanese ? "そのまま" : "Direct")
                                     : std::string(japanese ? technique.labelJ : technique.labelE));
      const double known = model.ShownOn(id, Learner().today());
      // Reaching kMastered changes the bar's colour to the full one; its length is the estimate in
      // either case.
      const bool mastered = known >= coach::MasteryParameters::kMastered;
      SetImage(row.bar, mastered ? kPractice : Mix(kNoPractice, kPractice, 0.55f),
               static_cast<float>(known));
      // The right answers, marked as the results mark them: a count a child reads, beside the
      // bar that is the estimate.
      SetLabelText(row.counts, "◯" + std::to_string(mastery.right));
    }
  }
}

void ProgressWindow::ShowTimes(const ProgressSummary& summary, bool japanese) {
  for (int digits = 0; digits < 3; ++digits) {
    SetLabelText(LegendTexts[digits],
                 japanese ? std::to_string(digits + 1) + "けた"
                          : std::to_string(digits + 1) + (digits == 0 ? " digit" : " digits"));
    Polyline* line = TimeLines[digits] ? TimeLines[digits]->GetComponent<Polyline>() : nullptr;
    // A missing line skips only the drawing; the legend text is already set.
    if (line == nullptr) continue;
    // The points of the last refresh must go first, or each opening would add the same times
    // again.
    line->points.clear();
    for (const ProgressSummary::BestTime& best : summary.bestTimes[digits]) {
      // Faster times stand higher, as a better result should.
      const ProgressSummary::ChartPoint point = summary.PointOf(best);
      // Slowness is turned round because y counts upwards here: 0.25 becomes 0.75. The report's
      // chart, where y grows downwards, uses it as it is.
      line->points.push_back(
          {static_cast<float>(point.x), static_cast<float>(1.0 - point.slowness)});
    }
  }
  const bool any = summary.anyTime;
  SetLabelText(
      TimeEmpty,
      any ? std::string()
      : japanese
          ? "タイムアタックを\u200b{全問正解|ぜんもんせいかい}すると\nここに\u200bタイムがのります"
          : "Time attack runs with every answer\nright show here");
  SetLabelText(TimeTop, any ? SecondsText(summary.fastest, japanese) : std::string());
  SetLabelText(TimeBottom, any ? SecondsText(summary.slowest, japanese) : std::string());
  SetLabelText(TimeFirstDay, any ? MonthDayText(summary.firstDay) : std::string());
  // Left blank when all times are from one day, which the first label already names.
  SetLabelText(TimeLastDay, any && summary.lastDay != summary.firstDay
                                ? MonthDayText(summary.lastDay)
                                : std::string());
}

void ProgressWindow::ShowExams(bool japanese) {
  const coach::ProgressBook& book = Learner().Book();
  // Without a pace no estimate is made, and every mark below becomes a dash.
  const std::optional<double> pace = exams::SecondsPerRow(book.record());
  constexpr exams::ExamBody kColumns[kExamColumns] = {exams::ExamBody::League,
                                                      exams::ExamBody::FederationMental};
  for (int column = 0; column < kExamColumns; ++column) {
    SetLabelText(ExamBodyTexts[column], column == 0
                                            ? (japanese ? "そろばん けんてい" : "Abacus exam")
                                            : (japanese ? "あんざん けんてい" : "Mental exam"));
    int row = 0;
    for (const exams::ExamFormat& format : exams::ExamFormats()) {
      // Levels with multiplication are left out of this page; the report lists them once
      // SittableNow lets them in. Formats beyond kExamRows are dropped, as their slot would run
      // into the next column.
      if (format.body != kColumns[column] || format.NeedsMultiplication() || row >= kExamRows) {
        continue;
      }
      // row moves on only for a format that is shown, so skipped ones leave no gap. Slots after
      // the last format keep the text they have.
      const int slot = column * kExamRows + row++;
      const std::optional<double> estimate =
          pace ? exams::PassEstimate(format, book.model(), *pace) : std::nullopt;
      SetLabelText(ExamLevelTexts[slot], japanese ? std::to_string(format.level) + "{級|きゅう}"
                                                  : exams::LevelName(format.level, false));
      const bool ready = estimate && *estimate >= exams::kReadyEstimate;
      // Three cases: at or above the limit, an estimate below it, and no estimate at all.
      SetLabelText(ExamMarkTexts[slot], ready      ? (japanese ? "◎ できそう" : "◎ Ready")
                                        : estimate ? (japanese ? "もうすこし" : "Not yet")
                                                   : "–");
    }
  }
  SetLabelText(ExamNote, japanese ? "◎は、いま うけたら ごうかく できそうな {級|きゅう}です。\n"
                                    "かけざん・わりざんの {級|きゅう}は、その レッスンの あとで。"
                                  : "◎ marks a level you would likely pass now.\nLevels with "
                                    "multiplication and division come after those lessons.");
}

}  // namespace zorvella
