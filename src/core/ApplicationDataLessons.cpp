#include <cstddef>

#include "core/ApplicationData.h"
#include "core/ApplicationDataBounds.h"

// The accessors of each lesson's state: opened, explained, practised and tested.

namespace zorvella {

ApplicationData::LessonState& ApplicationData::Lesson(int lessonid) {
  return EntryAt(Refresh(LESSON_LIST_FILE, _lessonList), lessonid, "lesson index");
}

bool ApplicationData::GetLessonEnabled(int lessonid) { return Lesson(lessonid).enabled; }

int ApplicationData::GetLessonPracticeCnt(int lessonid) { return Lesson(lessonid).practiceCnt; }

int ApplicationData::IncLessonPracticeCnt(int lessonid) {
  LessonState& lesson = Lesson(lessonid);
  lesson.practiceCnt = Incremented(lesson.practiceCnt);
  if (lesson.practiceCnt == 5) lesson.practiceFinished = true;
  Save(LESSON_LIST_FILE, _lessonList);
  return lesson.practiceCnt;
}

bool ApplicationData::GetLessonPracticeFinished(int lessonid) {
  return Lesson(lessonid).practiceFinished;
}

void ApplicationData::ClearLessonPracticeCnt(int lessonid) {
  LessonState& lesson = Lesson(lessonid);
  lesson.practiceCnt = 0;
  // A practice left finished at no count would never count a run again, nor open its test.
  lesson.practiceFinished = false;
  Save(LESSON_LIST_FILE, _lessonList);
}

void ApplicationData::SetExplainFinished(int lessonid) {
  Lesson(lessonid).explainFinished = true;
  Save(LESSON_LIST_FILE, _lessonList);
}

bool ApplicationData::GetExplainFinished(int lessonid) { return Lesson(lessonid).explainFinished; }

void ApplicationData::SetTestFinished(int lessonid) {
  Lesson(lessonid).lessonFinished = true;
  if (static_cast<size_t>(lessonid) + 1 < _lessonList.size()) {
    _lessonList[lessonid + 1].enabled = true;
  }
  Save(LESSON_LIST_FILE, _lessonList);
}

bool ApplicationData::GetTestFinished(int lessonid) { return Lesson(lessonid).lessonFinished; }

}  // namespace zorvella
