/*
 * Turns finished problems, runs and tests into changes of the stored progress. ProblemShown resets
 * the clock, the hint flag and the watch; Update then adds time and feeds the board's value to the
 * watch; Answered reads them, records the answer and resets them again. Every recording method
 * keeps one order: Book() to catch up with the data store, a Record call on book_, then Save().
 */
#include "progress/LearnerProgress.h"

#include "abacus/Soroban.h"
#include "coach/AnswerLogLines.h"
#include "coach/MoveEvidence.h"
#include "coach/TechniqueTags.h"
#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "platform/Scene.h"

namespace zorvella {

LearnerProgress* LearnerProgress::Find(const Scene& scene) {
  SceneObject* object = scene.Find("LearnerProgress");
  return object ? object->GetComponent<LearnerProgress>() : nullptr;
}

void LearnerProgress::Update(float dt) {
  answerSeconds_ += dt;
  if (watch_.laid() && board_ != nullptr) watch_.Watch(board_->GetValue(), coachLit_);
}

// Looked up once and kept; while no board is found board_ stays null, so the next call searches
// again.
const Soroban* LearnerProgress::Board() {
  if (board_ == nullptr) {
    if (SceneObject* object = scene().Find("Soroban")) board_ = object->GetComponent<Soroban>();
  }
  return board_;
}

void LearnerProgress::ProblemShown() {
  answerSeconds_ = 0.0f;
  hintShown_ = false;
  watch_.Clear();
}

void LearnerProgress::ProblemShown(const std::vector<int32_t>& rows) {
  // The reset comes first because it clears the watch that Lay then fills, starting from what the
  // board shows at this moment.
  ProblemShown();
  // A scene without a board answers by the answer alone.
  if (const Soroban* board = Board()) watch_.Lay(rows, board->GetValue());
}

void LearnerProgress::HintShown() { hintShown_ = true; }

const coach::ProgressBook& LearnerProgress::Book() {
  // Read afresh each time: another copy of the application (a second browser tab) may have
  // written answers since, and a change must build on them, not write over them.
  const Progress& stored = RequireComponent<ApplicationData>(AppData, "AppData").GetProgress();
  // emplace destroys the book held before, so nothing taken from an earlier Book() call may be
  // used after a later one.
  if (!book_ || book_->record() != stored) book_.emplace(stored);
  return *book_;
}

const AnswerLog& LearnerProgress::AnswerLogRows() const {
  return RequireComponent<ApplicationData>(AppData, "AppData").GetAnswerLog();
}

const std::string& LearnerProgress::DataFolder() const {
  return RequireComponent<ApplicationData>(AppData, "AppData").BasePath();
}

std::vector<int> LearnerProgress::TaughtLessons() const {
  ApplicationData& store = RequireComponent<ApplicationData>(AppData, "AppData");
  std::vector<int> taught;
  // Lessons count from 1 but the store's entries from 0, so lesson 1 is asked for as 0.
  for (int lesson = 1; lesson <= ApplicationData::kAllLessonCount; ++lesson) {
    if (store.GetLessonEnabled(lesson - 1) && store.GetExplainFinished(lesson - 1)) {
      taught.push_back(lesson);
    }
  }
  return taught;
}

// Dereferences book_, so Book() must have run before.
void LearnerProgress::Save() {
  RequireComponent<ApplicationData>(AppData, "AppData").SetProgress(book_->record());
}

void LearnerProgress::Answered(const std::vector<LessonProblem::Number>& rows, int32_t expected,
                               bool right) {
  Book();
  const coach::ProblemTags tags =
      rows.empty() ? coach::TagsOfSetting(expected) : coach::TagsOfRows(rows);
  if (watch_.laid()) {
    // The last move may have come in the frame of the answer.
    if (board_ != nullptr) {
      watch_.Watch(board_->GetValue(), coachLit_);
      watch_.Finish(board_->GetValue());
    }
    const bool slow = coach::IsSlowAnswer(answerSeconds_, tags.digits);
    const coach::ProblemEvidence evidence =
        coach::EvidenceOf(watch_, rows, expected, right, hintShown_, slow);
    book_->RecordAnswer(evidence.techniques, evidence.observations, right, answerSeconds_, today());
  } else {
    book_->RecordAnswer(tags, right, hintShown_, answerSeconds_, today());
  }
  Save();
  // Logged after RecordAnswer, so that the count is read from the updated book, and before the
  // reset below, which clears the watch, the hint and the time that go into the lines.
  ApplicationData& store = RequireComponent<ApplicationData>(AppData, "AppData");
  if (store.GetAnswerLogOn()) {
    store.AddAnswerLogRows(coach::AnswerLogLines(watch_, rows, expected, right, hintShown_,
                                                 answerSeconds_, today(),
                                                 book_->model().AnswerCount()));
  }
  // A retry of the same problem starts its own clock when it is shown; until then, nothing.
  ProblemShown();
}

void LearnerProgress::Answered(const coach::ProductPlan& plan, bool right) {
  Book();
  book_->RecordAnswer(coach::TagsOfProductPlan(plan), right, hintShown_, answerSeconds_, today());
  Save();
  ProblemShown();
}

// Neither this nor TestFinished resets the clock, as neither reads it.
void LearnerProgress::TimeAttackFinished(int digits, int32_t time) {
  Book();
  book_->RecordTimeAttack(digits, time, today());
  Save();
}

void LearnerProgress::TestFinished(int lesson, bool passed) {
  Book();
  book_->RecordTest(lesson, passed, today());
  Save();
}

}  // namespace zorvella
