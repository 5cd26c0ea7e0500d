#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/ApplicationData.h"
#include "core/SaveFileRepair.h"
#include "core/SaveRecordXml.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/XmlCodec.h"

// The machinery that loads, refreshes, repairs, copies aside and crash-safely writes any save
// record, and removes what interrupted writes left behind. It is the same for every record; the
// records it holds are instantiated at the end.

namespace zorvella {

namespace {

// A save file that could not be read or written, with the reason.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

template <class T>
T ApplicationData::Seialize(const std::string& file, const T& record) {
  std::string text = ToXml(record);
  if (FileResult written = files_->ReplaceFile(BASEPATH + file, text); !written) {
    throw SaveFileError(written.error);
  }
  readFrom_[file] = std::move(text);
  return record;
}

std::string ApplicationData::ReadText(const char* file) const {
  std::string text;
  if (FileResult result = files_->ReadFileOfAtMost(BASEPATH + file, kMostSaveFileBytes, text);
      !result) {
    throw SaveFileError(result.error);
  }
  return text;
}

template <class T>
T ApplicationData::Deserialize(const std::string& file, const std::string& text, XmlNotes& notes,
                               XmlUnread& unread) {
  try {
    return FromXml<T>(text, &notes, &unread);
  } catch (const XmlError& e) {
    throw SaveFileError(BASEPATH + file + ": " + e.what());
  } catch (const std::bad_alloc&) {
    // The bounds on a file and its elements keep a parse far below any memory limit; should a
    // smaller one still be met, the file is unreadable here, not the end of the start-up.
    throw SaveFileError(BASEPATH + file + ": not enough memory to read it");
  }
}

template <class T>
void ApplicationData::LoadFile(const char* file, T& record, const T& fallback, FileState state) {
  fileStates_[file] = state;
  writers_[file] = [this, file, &record] { Save(file, record); };
  record = fallback;
  if (state == FileState::Held) return;
  const std::string path = BASEPATH + file;
  if (const int removed = RemoveTemporaries(path); removed > 0) {
    log_->Info("ApplicationData: removed " + std::to_string(removed) + " temporary file(s) of " +
               path + " that an interrupted write left behind");
  }
  const FileKind kind = files_->KindOf(path);
  if (kind == FileKind::Folder || kind == FileKind::Other) {
    log_->Error("ApplicationData: " + path +
                (kind == FileKind::Folder ? " is a folder" : " is not a regular file") +
                ", where a save file belongs; it is left alone and this run keeps that data in "
                "memory only. Move it out of the data folder so that the data can be saved.");
    fileStates_[file] = FileState::Held;
    return;
  }
  // A missing file is a first start: its defaults are written, now or once they are held no
  // more. Until then the record in memory stands for the file, so no query reads it.
  if (kind == FileKind::Missing) {
    if (holdDefaults_) {
      fileStates_[file] = FileState::AheadOfDisk;
      heldDefaults_.push_back(file);
    } else {
      Save(file, record);
    }
    return;
  }
  std::optional<std::string> text;
  try {
    ReadInto(file, record, text);
  } catch (const SaveFileError& e) {
    record = fallback;
    // A file that cannot be read is damage worth a copy and a log line.
    std::string kept;
    if (FileResult copied = KeepCopy(file, text, ".unreadable", kept); !copied) {
      log_->Error("ApplicationData: cannot read " + std::string(e.what()) + ", nor keep a copy (" +
                  copied.error +
                  "); the file is left as it is and the defaults are used in memory");
      fileStates_[file] = FileState::Held;
      return;
    }
    log_->Warning("ApplicationData: cannot read " + std::string(e.what()) + "; kept it as " + kept +
                  " and wrote the defaults");
    Save(file, record);
  }
}

template <class T>
void ApplicationData::ReadInto(const char* file, T& record, std::optional<std::string>& text) {
  // Unchanged since it was last read or written: the record in memory is what the file holds.
  const std::optional<FileStamp> stamp = files_->StampOf(BASEPATH + file);
  if (const auto last = stamps_.find(file);
      stamp && last != stamps_.end() && last->second == *stamp) {
    return;
  }
  stamps_.erase(file);
  text = ReadText(file);
  if (const auto last = readFrom_.find(file); last != readFrom_.end() && last->second == *text) {
    if (stamp) stamps_[file] = *stamp;
    return;
  }
  readFrom_.erase(file);
  XmlNotes notes;
  XmlUnread unread;
  T read = Deserialize<T>(file, *text, notes, unread);
  RepairRecord(read, unread, notes, RepairContext{today()});
  record = std::move(read);
  if (notes.empty()) {
    readFrom_[file] = *text;
    if (stamp) stamps_[file] = *stamp;
    return;
  }
  const std::string path = BASEPATH + file;
  std::string kept;
  if (FileResult copied = KeepCopy(file, text, ".repaired", kept); !copied) {
    log_->Error("ApplicationData: " + path + " needed repair (" + SummaryOf(notes) +
                "), but no copy of it can be kept (" + copied.error +
                "); the file is left as it is and the repaired data is used in memory");
    fileStates_[file] = FileState::Held;
    return;
  }
  log_->Warning("ApplicationData: " + path + " needed repair (" + SummaryOf(notes) +
                "); kept the original as " + kept + " and wrote the repaired data");
  Save(file, record);
}

std::string ApplicationData::CopyName(const std::string& path, const char* suffix, int n) {
  return n == 0 ? path + suffix : path + suffix + "." + std::to_string(n);
}

int ApplicationData::RemoveTemporaries(const std::string& path) {
  int removed = files_->RemoveTemporariesOf(path);
  // A copy is written under the first free name, so an interrupted one left its temporary
  // file under a name that is still free.
  for (const char* suffix : {".unreadable", ".repaired"}) {
    for (int n = 0;; ++n) {
      const std::string copy = CopyName(path, suffix, n);
      removed += files_->RemoveTemporariesOf(copy);
      if (files_->KindOf(copy) == FileKind::Missing) break;
    }
  }
  return removed;
}

FileResult ApplicationData::KeepCopy(const char* file, const std::optional<std::string>& original,
                                     const char* suffix, std::string& kept) {
  const std::string path = BASEPATH + file;
  // Under the first name where nothing is, not even a link: a copy is never written through one.
  constexpr int kMostCopies = 1000;
  FileResult result;
  for (int n = 0; n < kMostCopies; ++n) {
    const std::string copy = CopyName(path, suffix, n);
    result =
        original ? files_->CreateNewFile(copy, *original, path) : files_->MoveToNewName(path, copy);
    if (result) kept = copy;
    if (!result.taken) return result;
  }
  return result;
}

template <class T>
T& ApplicationData::Refresh(const char* file, T& record) {
  if (fileStates_[file] != FileState::OnDisk) return record;
  std::optional<std::string> text;
  try {
    ReadInto(file, record, text);
  } catch (const SaveFileError& e) {
    // The record in memory is the last one read or written: once what the file held is kept,
    // it is written back at once, so the damage is gone before anything else can meet it.
    std::string kept;
    const bool copied = text && KeepCopy(file, text, ".unreadable", kept);
    if (text && !copied) {
      log_->Error("ApplicationData: cannot read " + std::string(e.what()) +
                  ", nor keep a copy; going on with the data in memory");
      fileStates_[file] = FileState::AheadOfDisk;
      return record;
    }
    log_->Error("ApplicationData: cannot read " + std::string(e.what()) +
                (copied ? "; kept it as " + kept : std::string()) +
                "; going on with the data in memory and writing it back");
    Save(file, record);
  }
  return record;
}

template <class T>
void ApplicationData::Save(const char* file, const T& record) {
  readFrom_.erase(file);
  stamps_.erase(file);
  FileState& state = fileStates_[file];
  // Why a held file is not written was said when it was held.
  if (state == FileState::Held) return;
  try {
    Seialize(file, record);
    state = FileState::OnDisk;
    if (const std::optional<FileStamp> stamp = files_->StampOf(BASEPATH + file)) {
      stamps_[file] = *stamp;
    }
  } catch (const SaveFileError& e) {
    if (MakeFolderAgain()) return;
    log_->Error("ApplicationData: cannot write " + std::string(e.what()) +
                "; the change is kept in memory");
    state = FileState::AheadOfDisk;
  }
}

bool ApplicationData::MakeFolderAgain() {
  if (makingFolderAgain_ || BASEPATH.empty() || files_->FolderExists(BASEPATH)) return false;
  makingFolderAgain_ = true;
  const FileResult made = files_->CreateFolder(BASEPATH);
  if (made) {
    log_->Warning("ApplicationData: the data folder " + BASEPATH +
                  " was gone; made it again and wrote all this run holds into it");
    for (const auto& [file, write] : writers_) write();
  }
  makingFolderAgain_ = false;
  return made.ok;
}

// The records held, with what the start-up and the accessors use of the store.
using Lessons = std::vector<ApplicationData::LessonState>;
using Ranking = std::vector<ApplicationData::TimeAttackRank>;
template void ApplicationData::LoadFile(const char*, Lessons&, const Lessons&, FileState);
template void ApplicationData::LoadFile(const char*, Setting&, const Setting&, FileState);
template void ApplicationData::LoadFile(const char*, Ranking&, const Ranking&, FileState);
template void ApplicationData::LoadFile(const char*, UserRate&, const UserRate&, FileState);
template void ApplicationData::LoadFile(const char*, Preference&, const Preference&, FileState);
template void ApplicationData::LoadFile(const char*, Progress&, const Progress&, FileState);
template void ApplicationData::LoadFile(const char*, AnswerLog&, const AnswerLog&, FileState);
template void ApplicationData::LoadFile(const char*, AnzanRecord&, const AnzanRecord&, FileState);
template void ApplicationData::LoadFile(const char*, ProductLessons&, const ProductLessons&,
                                        FileState);
template Lessons& ApplicationData::Refresh(const char*, Lessons&);
template ApplicationData::Setting& ApplicationData::Refresh(const char*, Setting&);
template Ranking& ApplicationData::Refresh(const char*, Ranking&);
template ApplicationData::Preference& ApplicationData::Refresh(const char*, Preference&);
template Progress& ApplicationData::Refresh(const char*, Progress&);
template AnswerLog& ApplicationData::Refresh(const char*, AnswerLog&);
template AnzanRecord& ApplicationData::Refresh(const char*, AnzanRecord&);
template ApplicationData::ProductLessons& ApplicationData::Refresh(const char*, ProductLessons&);
template void ApplicationData::Save(const char*, const Lessons&);
template void ApplicationData::Save(const char*, const Setting&);
template void ApplicationData::Save(const char*, const Ranking&);
template void ApplicationData::Save(const char*, const UserRate&);
template void ApplicationData::Save(const char*, const Preference&);
template void ApplicationData::Save(const char*, const Progress&);
template void ApplicationData::Save(const char*, const AnswerLog&);
template void ApplicationData::Save(const char*, const AnzanRecord&);
template void ApplicationData::Save(const char*, const ProductLessons&);

}  // namespace zorvella
