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
    Busy,         // another process holds it
    Unavailable,  // no lock file can be opened (a read-only or missing folder): nothing to guard
  };

  explicit DataFolderLock(const std::string& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  State state() const { return state_; }
  // Why the lock is not held, fit for a log line; empty when it is.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string problem_;
};

}  // namespace zorvella
