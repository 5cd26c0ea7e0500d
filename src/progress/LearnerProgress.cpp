#include "progress/LearnerProgress.h"

#include "coach/TechniqueTags.h"
#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "platform/Scene.h"

namespace zorvella {

LearnerProgress* LearnerProgress::Find(const Scene& scene) {
  SceneObject* object = scene.Find("LearnerProgress");
  return object ? object->GetComponent<LearnerProgress>() : nullptr;
}

void LearnerProgress::Update(float dt) { answerSeconds_ += dt; }

void LearnerProgress::ProblemShown() {
  answerSeconds_ = 0.0f;
  hintShown_ = false;
}

void LearnerProgress::HintShown() { hintShown_ = true; }

const coach::ProgressBook& LearnerProgress::Book() {
  if (!book_) {
    book_.emplace(RequireComponent<ApplicationData>(AppData, "AppData").GetProgress());
  }
  return *book_;
}

const std::string& LearnerProgress::DataFolder() const {
  return RequireComponent<ApplicationData>(AppData, "AppData").BasePath();
}

std::vector<int> LearnerProgress::TaughtLessons() const {
  ApplicationData& store = RequireComponent<ApplicationData>(AppData, "AppData");
  std::vector<int> taught;
  for (int lesson = 1; lesson <= 7; ++lesson) {
    if (store.GetLessonEnabled(lesson - 1) && store.GetExplainFinished(lesson - 1)) {
      taught.push_back(lesson);
    }
  }
  return taught;
}

void LearnerProgress::Save() {
  RequireComponent<ApplicationData>(AppData, "AppData").SetProgress(book_->record());
}

void LearnerProgress::Answered(const std::vector<LessonProblem::Number>& rows, int32_t expected,
                               bool right) {
  Book();
  const coach::ProblemTags tags =
      rows.empty() ? coach::TagsOfSetting(expected) : coach::TagsOfRows(rows);
  book_->RecordAnswer(tags, right, hintShown_, answerSeconds_, today());
  Save();
  // A retry of the same problem starts its own clock when it is shown; until then, nothing.
  ProblemShown();
}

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
