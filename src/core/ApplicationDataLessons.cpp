#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/ApplicationData.h"
#include "core/ApplicationDataBounds.h"

// The accessors of each lesson's state: opened, explained, practised and tested. The first seven
// lessons live in LessonList.xml, the multiplication and division lessons after them in a file
// of their own.

namespace zorvella {

ApplicationData::LessonState& ApplicationData::Lesson(int lessonid) {
  if (lessonid < 0 || lessonid >= kAllLessonCount) {
    throw std::out_of_range("ApplicationData: lesson index " + std::to_string(lessonid) +
                            " is outside the " + std::to_string(kAllLessonCount) + " lessons");
  }
  if (lessonid >= kLessonListLessons) {
    return Refresh(PRODUCT_LESSON_FILE, _productLessons).lessons[lessonid - kLessonListLessons];
  }
  return EntryAt(Refresh(LESSON_LIST_FILE, _lessonList), lessonid, "lesson index");
}

void ApplicationData::SaveLesson(int lessonid) {
  if (lessonid >= kLessonListLessons) {
    Save(PRODUCT_LESSON_FILE, _productLessons);
  } else {
    Save(LESSON_LIST_FILE, _lessonList);
  }
}

bool ApplicationData::GetLessonEnabled(int lessonid) {
  // The first product lesson opens with the last test of LessonList.xml, which a learner may
  // have passed before the product lessons' file was ever written.
  if (lessonid == kLessonListLessons && GetTestFinished(lessonid - 1)) return true;
  return Lesson(lessonid).enabled;
}

int ApplicationData::GetLessonPracticeCnt(int lessonid) { return Lesson(lessonid).practiceCnt; }

int ApplicationData::IncLessonPracticeCnt(int lessonid) {
  LessonState& lesson = Lesson(lessonid);
  lesson.practiceCnt = Incremented(lesson.practiceCnt);
  if (lesson.practiceCnt == 5) lesson.practiceFinished = true;
  SaveLesson(lessonid);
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
  SaveLesson(lessonid);
}

void ApplicationData::SetExplainFinished(int lessonid) {
  Lesson(lessonid).explainFinished = true;
  SaveLesson(lessonid);
}

bool ApplicationData::GetExplainFinished(int lessonid) { return Lesson(lessonid).explainFinished; }

void ApplicationData::SetTestFinished(int lessonid) {
  Lesson(lessonid).lessonFinished = true;
  // LessonList.xml opens its next entry as it always has; the last of its lessons opens the
  // first product lesson as well.
  const int next = lessonid + 1;
  if (lessonid < kLessonListLessons && static_cast<size_t>(next) < _lessonList.size()) {
    _lessonList[next].enabled = true;
  }
  if (next >= kLessonListLessons && next < kAllLessonCount) {
    Lesson(next).enabled = true;
    if (lessonid < kLessonListLessons) SaveLesson(next);
  }
  SaveLesson(lessonid);
}

bool ApplicationData::GetTestFinished(int lessonid) { return Lesson(lessonid).lessonFinished; }

int ApplicationData::PassedProductLessons() {
  const std::vector<LessonState>& lessons = Refresh(PRODUCT_LESSON_FILE, _productLessons).lessons;
  return static_cast<int>(std::count_if(lessons.begin(), lessons.end(),
                                        [](const LessonState& l) { return l.lessonFinished; }));
}

}  // namespace zorvella
