#include "core/ApplicationData.h"
#include "core/SaveFileRepair.h"

// The accessors of the opt-in answer log's rows, in a file of their own that exists only once
// the log has been on (its switch is among the preferences).

namespace zorvella {

AnswerLog& ApplicationData::AnswerLogRecord() {
  if (!answerLogLoaded_) {
    answerLogLoaded_ = true;
    LoadFile(ANSWER_LOG_FILE, _answerLog, AnswerLog{},
             folderUsable_ ? FileState::OnDisk : FileState::Held);
  }
  return Refresh(ANSWER_LOG_FILE, _answerLog);
}

const AnswerLog& ApplicationData::GetAnswerLog() {
  // A log never turned on has no file to read, and none is made for asking.
  if (!answerLogLoaded_ && !GetAnswerLogOn()) return _answerLog;
  return AnswerLogRecord();
}

void ApplicationData::AddAnswerLogRows(const std::vector<std::string>& lines) {
  if (lines.empty() || !GetAnswerLogOn()) return;
  AnswerLog& log = AnswerLogRecord();
  for (const std::string& line : lines) log.rows.push_back({line});
  XmlNotes dropped;
  RepairRecord(log, dropped);
  Save(ANSWER_LOG_FILE, log);
}

}  // namespace zorvella
