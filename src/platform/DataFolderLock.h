#pragma once

#include <string>

namespace zorvella {

// An exclusive lock on a data folder for as long as the object lives, so that two copies of the
// application never write one folder's save files at once. It is an flock on "<folder>/.lock":
// the system releases it when the process ends, however it ends, so a crash leaves nothing to
// clean up.
class DataFolderLock {
 public:
  enum class State {
    Held,         // this process owns the folder
    Busy,         // another process holds it, or a lock file that cannot be taken stands in
                  // a folder that can be written: sharing it would be unguarded
    Unavailable,  // no lock file can be made (a read-only or missing folder): nothing to guard
  };

  explicit DataFolderLock(std::string folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  State state() const { return state_; }
  // Why the lock is not held, fit for a log line; empty when it is.
  const std::string& problem() const { return problem_; }
  const std::string& folder() const { return folder_; }

  // Whether this process holds the lock of the folder as it is now. A folder removed and made
  // again has a new lock file, which is taken here unless another process took it first.
  bool Reassert();

 private:
  void Take();
  void Release();

  std::string folder_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string problem_;
};

}  // namespace zorvella
