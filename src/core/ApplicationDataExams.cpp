#include <utility>

#include "core/ApplicationData.h"
#include "core/SaveFileRepair.h"

// The accessors of the mock grade exams sat.

namespace zorvella {

const ExamRecord& ApplicationData::GetExams() { return Refresh(EXAM_FILE, _exams); }

void ApplicationData::AddExamSitting(ExamSittingRecord sitting) {
  Refresh(EXAM_FILE, _exams);
  _exams.sittings.push_back(std::move(sitting));
  KeepExams();
}

void ApplicationData::ReplaceNewestExamSitting(ExamSittingRecord sitting) {
  Refresh(EXAM_FILE, _exams);
  if (_exams.sittings.empty()) {
    _exams.sittings.push_back(std::move(sitting));
  } else {
    _exams.sittings.back() = std::move(sitting);
  }
  KeepExams();
}

void ApplicationData::KeepExams() {
  // A caller's slip is brought into the ranges a file is held to, as a read would bring it.
  XmlNotes ignored;
  RepairRecord(_exams, ignored, RepairContext{today()});
  Save(EXAM_FILE, _exams);
}

}  // namespace zorvella
