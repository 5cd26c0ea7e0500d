#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorvella {

DataFolderLock::DataFolderLock(std::string folder) : folder_(std::move(folder)) { Take(); }

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Take() {
  const std::string path = folder_ + "/.lock";
  // Never through a link, and never blocking on a pipe put in its place.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat info {};
  const int openError = fd_ < 0 ? errno : ::fstat(fd_, &info) != 0 ? errno : 0;
  if (openError != 0 || !S_ISREG(info.st_mode)) {
    Release();
    const std::string why = openError != 0 ? std::strerror(openError) : "not a regular file";
    // A folder, a link or anything else put in place of the lock file must not let two copies
    // share a folder they can both write.
    const bool writable = ::access(folder_.c_str(), W_OK) == 0;
    state_ = writable ? State::Busy : State::Unavailable;
    problem_ = "cannot open " + path + ": " + why;
    if (writable) problem_ += "; the data folder " + folder_ + " is treated as in use";
    return;
  }
  int result = 0;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::Held;
    problem_.clear();
    return;
  }
  const int lockError = errno;
  Release();
  if (lockError == EWOULDBLOCK) {
    state_ = State::Busy;
    problem_ = "another copy of the application is using the data folder " + folder_;
  } else {
    state_ = State::Unavailable;
    problem_ = "cannot lock " + path + ": " + std::strerror(lockError);
  }
}

void DataFolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool DataFolderLock::Reassert() {
  if (state_ == State::Held) {
    struct stat held {
    }, now{};
    const std::string path = folder_ + "/.lock";
    if (::fstat(fd_, &held) == 0 && ::lstat(path.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
        held.st_ino == now.st_ino) {
      return true;
    }
  }
  Release();
  Take();
  return state_ == State::Held;
}

}  // namespace zorvella
