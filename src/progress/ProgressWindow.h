#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "coach/ProgressSummary.h"
#include "coach/Technique.h"
#include "core/DeferredSwitch.h"
#include "platform/Component.h"

namespace zorvella {

class LearnerProgress;

// The learner's progress, for the learner and a parent, on four pages:
//   page         shows
//   calendar     the last eight weeks, each day with its date, a day practised with its count
//                of problems
//   techniques   one group of techniques as the lessons teach them, a bar of each one's
//                mastery with its count of right answers (◯12); arrows step through the groups
//   times        the time attack's best time of each day, per number of digits, as lines
//   exams        each grade exam level that can be sat now, with a mark where the estimate
//                of passing it reaches the ready mark, worked out when the page is shown; the
//                latest sittings, and the way to sit one
//   mental math  the flash-anzan ladder, each level with its mark once passed, its last test
//                and the tests taken, and the hidden-beads problems so far
// Everything else is filled in when the window opens; its frames only draw. Shown and hidden by
// the deferred switch.
class ProgressWindow : public Component {
 public:
  static constexpr int kPages = 5;
  static constexpr int kExamsPage = 3;
  static constexpr int kLadderPage = 4;
  static constexpr int kLadderLevels = 20;
  // The levels of the exams page: the League's six of addition and subtraction on the left,
  // the mental paper's four on the right.
  static constexpr int kExamRows = 6;
  static constexpr int kExamColumns = 2;
  static constexpr int kExamHistoryLines = 3;
  // The rows of a group's page: the adding techniques on the left, the taking ones on the
  // right, as many rows as the largest group has in a column.
  static constexpr int kRowsPerColumn = 9;

  struct TechniqueRow {
    SceneObject* row = nullptr;  // shown when a technique is on it
    SceneObject* label = nullptr;
    SceneObject* bar = nullptr;  // an Image whose fill is the estimate
    SceneObject* counts = nullptr;
  };

  // Set in the scene.
  SceneObject* ThisWindow = nullptr;
  SceneObject* TitleText = nullptr;
  std::array<SceneObject*, kPages> Pages{};
  std::array<SceneObject*, kPages> TabButtons{};
  SceneObject* BackButton = nullptr;
  SceneObject* ExportButton = nullptr;
  std::array<SceneObject*, coach::ProgressSummary::kCalendarDays> DayCells{};  // Images
  std::array<SceneObject*, coach::ProgressSummary::kCalendarDays> DayTexts{};
  std::array<SceneObject*, coach::ProgressSummary::kCalendarDays> DayDates{};  // day of month
  std::array<SceneObject*, 7> WeekdayTexts{};
  SceneObject* CalendarRange = nullptr;
  SceneObject* CalendarSummary = nullptr;
  SceneObject* GroupText = nullptr;
  std::array<SceneObject*, 2> ColumnTexts{};
  SceneObject* PrevGroupButton = nullptr;
  SceneObject* NextGroupButton = nullptr;
  std::array<TechniqueRow, 2 * kRowsPerColumn> Rows{};
  std::array<SceneObject*, 3> TimeLines{};  // Polylines, one, two and three digits
  std::array<SceneObject*, 3> LegendTexts{};
  SceneObject* TimeTop = nullptr;  // the slowest time on the chart's scale
  SceneObject* TimeBottom = nullptr;
  SceneObject* TimeFirstDay = nullptr;
  SceneObject* TimeLastDay = nullptr;
  SceneObject* TimeEmpty = nullptr;  // said when there is no run yet
  std::array<SceneObject*, kExamColumns> ExamBodyTexts{};
  std::array<SceneObject*, kExamColumns * kExamRows> ExamLevelTexts{};
  std::array<SceneObject*, kExamColumns * kExamRows> ExamMarkTexts{};
  SceneObject* ExamNote = nullptr;
  SceneObject* ExamHistoryText = nullptr;  // the latest sittings of any level
  std::array<SceneObject*, kLadderLevels> LadderNames{};
  std::array<SceneObject*, kLadderLevels> LadderRecords{};
  SceneObject* LadderNote = nullptr;

  void Start() override;
  void Update(float dt) override;

  void EnableWindow();
  void DisableWindow();
  void OnClickTab(int page);
  void OnClickGroup(int step);
  // Writes the parent's page into the data folder and opens it in the browser.
  void OnClickExport();

  int page() const { return page_; }
  coach::TechniqueGroup group() const { return group_; }

 private:
  LearnerProgress& Learner() const;
  void Refresh();
  void ShowCalendar(const coach::ProgressSummary& summary, bool japanese);
  void ShowGroup(bool japanese);
  void ShowTimes(const coach::ProgressSummary& summary, bool japanese);
  void ShowExams(bool japanese);
  void ShowExamHistory(bool japanese);
  void ShowLadder(bool japanese);
  void ShowPage();

  DeferredSwitch switch_;
  int page_ = 0;
  coach::TechniqueGroup group_ = coach::TechniqueGroup::Direct;
};

// "12/25" for a day count.
std::string MonthDayText(int32_t day);
// A time of `hundredths` in seconds: "32.00 s", 「32.00びょう」.
std::string SecondsText(int32_t hundredths, bool japanese);

}  // namespace zorvella
