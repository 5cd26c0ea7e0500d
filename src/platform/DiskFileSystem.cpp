#include "platform/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zorvella {
namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

// Closes a descriptor on every path out of a scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error a late write-back may only report here.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int WriteAll(int fd, const std::string& contents) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return 0;
}

std::string ParentFolder(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// The file that a write of `path` replaces: the final target when `path` is a symbolic link, so
// a save file linked elsewhere by its user stays linked.
std::string LinkTarget(const std::string& path) {
  namespace fs = std::filesystem;
  constexpr int kMostLinks = 40;
  fs::path current(path);
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) break;
    const fs::path target = fs::read_symlink(current, error);
    if (error) break;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current.string();
}

// A file the application creates is its owner's alone.
constexpr mode_t kNewFileMode = 0600;

// The permission bits of the file at `path` (through links), or those of a new file.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? info.st_mode & 07777
                                                                   : kNewFileMode;
}

bool OnOneFileSystem(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  // Where either cannot be told, the rename is tried and reports its own failure.
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return true;
  return first.st_dev == second.st_dev;
}

// The errors of a file system that has no hard links at all.
bool WithoutHardLinks(int error) {
  return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK ||
         error == ENOSYS;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A rename lives in the folder's entry list; until that is synced too a power cut may bring
// back the old file.
FileResult SyncFolder(const std::string& folder) {
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0) return FileResult::Failure(Reason("cannot open folder", folder, errno));
  // Some file systems cannot sync a folder at all; the rename is as durable as they make it.
  if (::fsync(directory.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    return FileResult::Failure(Reason("cannot sync folder", folder, errno));
  }
  return FileResult::Success();
}

// What a path that is not a regular file is, for an error.
std::string KindName(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// Rewrites an existing regular file, or creates a missing one, in place: opened without
// blocking and without following a link, and truncated only once it is known to be a regular
// file, so a pipe or a device put in its place is never written.
FileResult WriteInPlace(const std::string& path, const std::string& contents) {
  Descriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
  if (file.get() < 0) return FileResult::Failure(Reason("cannot open", path, errno));
  struct stat info {};
  if (::fstat(file.get(), &info) != 0)
    return FileResult::Failure(Reason("cannot write", path, errno));
  if (!S_ISREG(info.st_mode)) {
    return FileResult::Failure("cannot write " + path + ": it is " + KindName(info.st_mode));
  }
  if (::ftruncate(file.get(), 0) != 0)
    return FileResult::Failure(Reason("cannot write", path, errno));
  int error = WriteAll(file.get(), contents);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  if (error == 0) error = file.Close();
  if (error != 0) return FileResult::Failure(Reason("cannot write", path, error));
  return FileResult::Success();
}

// The permission bits a new file gets from the process's umask, as any program's output would,
// except that its owner can always read and write it again: a umask that takes those away
// (emscripten's runtime starts with 0777) would make the next export over it fail as read-only.
mode_t NewOutputMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return (0666 & ~mask) | 0600;
}

// Whether the process that a temporary file's name gives (".tmp.<pid>.<n>") has ended.
bool WriterEnded(const std::string& name) {
  const size_t pid = name.rfind(".tmp.");
  if (pid == std::string::npos) return false;
  const long id = std::strtol(name.c_str() + pid + 5, nullptr, 10);
  return id > 0 && ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

std::string NotARegularFile(const std::string& path, const struct stat& info) {
  return "cannot read " + path + ": it is " +
         (S_ISDIR(info.st_mode) ? "a folder" : "not a regular file");
}

}  // namespace

bool DiskFileSystem::FolderExists(const std::string& path) const {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

FileResult DiskFileSystem::CreateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return FileResult::Failure("cannot create folder " + path + ": " + error.message());
  if (lock_ != nullptr && path == lock_->folder()) return MayWrite(path + "/.lock");
  return FileResult::Success();
}

FileResult DiskFileSystem::MayWrite(const std::string& path) const {
  if (lock_ == nullptr || ParentFolder(path) != lock_->folder() || lock_->Reassert() ||
      lock_->state() != DataFolderLock::State::Busy) {
    return FileResult::Success();
  }
  return FileResult::Failure("cannot write " + path + ": " + lock_->problem());
}

bool DiskFileSystem::FileExists(const std::string& path) const {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

FileKind DiskFileSystem::KindOf(const std::string& path) const {
  std::error_code error;
  switch (std::filesystem::status(path, error).type()) {
    case std::filesystem::file_type::not_found:
      return FileKind::Missing;
    case std::filesystem::file_type::regular:
      return FileKind::File;
    case std::filesystem::file_type::directory:
      return FileKind::Folder;
    default:
      return FileKind::Other;
  }
}

std::optional<FileStamp> DiskFileSystem::StampOf(const std::string& path) const {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const auto nanoseconds = [](const timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
  };
  return FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                   static_cast<uint64_t>(info.st_size), nanoseconds(info.st_mtim),
                   nanoseconds(info.st_ctim)};
}

FileResult DiskFileSystem::ReadFile(const std::string& path, std::string& contents) const {
  return ReadFileOfAtMost(path, std::string().max_size(), contents);
}

FileResult DiskFileSystem::ReadFileOfAtMost(const std::string& path, size_t mostBytes,
                                            std::string& contents) const {
  // A pipe would block the open and the read until some writer came; only a regular file is
  // opened, without blocking, and checked again once open in case it was swapped meanwhile.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return FileResult::Failure(Reason("cannot open", path, errno));
  if (!S_ISREG(info.st_mode)) return FileResult::Failure(NotARegularFile(path, info));
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return FileResult::Failure(Reason("cannot open", path, errno));
  if (::fstat(file.get(), &info) != 0)
    return FileResult::Failure(Reason("cannot read", path, errno));
  if (!S_ISREG(info.st_mode)) return FileResult::Failure(NotARegularFile(path, info));
  // Refused before a byte is read, and again should it grow while it is read.
  if (static_cast<uintmax_t>(info.st_size) > mostBytes) {
    return FileResult::Failure(TooLarge(path, mostBytes));
  }
  std::string read;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return FileResult::Failure(Reason("cannot read", path, errno));
    }
    if (count == 0) break;
    if (static_cast<size_t>(count) > mostBytes - read.size()) {
      return FileResult::Failure(TooLarge(path, mostBytes));
    }
    read.append(buffer, static_cast<size_t>(count));
  }
  contents = std::move(read);
  return FileResult::Success();
}

FileResult DiskFileSystem::WriteTemporary(const std::string& path, const std::string& contents,
                                          mode_t mode, std::string& temporary) {
  // A name no other write uses, this process's or another's: created exclusively, never shared,
  // and never a link planted under that name.
  int fd = -1;
  constexpr int kMostAttempts = 100;
  for (int attempt = 0; fd < 0 && attempt < kMostAttempts; ++attempt) {
    temporary = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++writes_);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                kNewFileMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  Descriptor file(fd);
  if (file.get() < 0) return FileResult::Failure(Reason("cannot create", temporary, errno));
  // Exactly the mode asked for, whatever the process's umask makes of a new file's.
  int error = ::fchmod(file.get(), mode) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(file.get(), contents);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  if (error == 0) error = file.Close();
  if (error != 0) {
    ::unlink(temporary.c_str());
    return FileResult::Failure(Reason("cannot write", temporary, error));
  }
  return FileResult::Success();
}

FileResult DiskFileSystem::ReplaceFile(const std::string& linkOrPath, const std::string& contents) {
  FileResult result = Replace(linkOrPath, contents);
  const auto listed = std::find(unsaved_.begin(), unsaved_.end(), linkOrPath);
  if (!result && listed == unsaved_.end()) unsaved_.push_back(linkOrPath);
  if (result && listed != unsaved_.end()) unsaved_.erase(listed);
  return result;
}

FileResult DiskFileSystem::Replace(const std::string& linkOrPath, const std::string& contents) {
  if (FileResult allowed = MayWrite(linkOrPath); !allowed) return allowed;
  const std::string path = LinkTarget(linkOrPath);
  // A rename would put a file in place of a device, a pipe or a socket: those stay.
  if (struct stat info{}; ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return FileResult::Failure("cannot write " + path + ": it is " + KindName(info.st_mode));
  }
  std::string temporary;
  if (FileResult written = WriteTemporary(linkOrPath, contents, ModeOf(path), temporary);
      !written) {
    return written;
  }
  // A link to another file system: its target cannot be renamed over from here, so it is
  // rewritten in place, which a crash may leave cut short.
  if (!OnOneFileSystem(ParentFolder(linkOrPath), ParentFolder(path))) {
    ::unlink(temporary.c_str());
    return WriteInPlace(path, contents);
  }
  return Publish(temporary, path);
}

FileResult DiskFileSystem::Publish(const std::string& temporary, const std::string& path) {
  if (FileResult renamed = RenameFile(temporary, path); !renamed) {
    ::unlink(temporary.c_str());
    return renamed;
  }
  return SyncFolder(ParentFolder(path));
}

FileResult DiskFileSystem::WriteOutputFile(const std::string& path, const std::string& contents) {
  if (FileResult allowed = MayWrite(path); !allowed) return allowed;
  mode_t mode = NewOutputMode();
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      return FileResult::Failure("cannot write " + path + ": it is " + KindName(info.st_mode) +
                                 ", which is left as it is");
    }
    // Read-only to its owner, as the permission bits say (which root's access() would not).
    if ((info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
      return FileResult::Failure("cannot write " + path + ": it is read-only");
    }
    mode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    return FileResult::Failure(Reason("cannot write", path, errno));
  }
  RemoveTemporaries(path, WriterEnded);
  std::string temporary;
  if (FileResult written = WriteTemporary(path, contents, mode, temporary); !written) {
    return written;
  }
  return Publish(temporary, path);
}

bool DiskFileSystem::IsLink(const std::string& path) const {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

FileResult DiskFileSystem::RenameFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return FileResult::Failure(Reason("cannot rename " + from + " to", to, errno));
  }
  return FileResult::Success();
}

FileResult DiskFileSystem::CreateNewFile(const std::string& path, const std::string& contents,
                                         const std::string& modeOf) {
  if (FileResult allowed = MayWrite(path); !allowed) return allowed;
  std::string temporary;
  if (FileResult written = WriteTemporary(path, contents, ModeOf(modeOf), temporary); !written) {
    return written;
  }
  FileResult published = MoveToNewName(temporary, path);
  if (!published) ::unlink(temporary.c_str());
  return published;
}

FileResult DiskFileSystem::MoveToNewName(const std::string& from, const std::string& to) {
  if (FileResult allowed = MayWrite(to); !allowed) return allowed;
  // A hard link is made only where nothing is, a dangling link included, and never through one.
  if (::link(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    if (error == EEXIST) return FileResult::Taken(to);
    if (!WithoutHardLinks(error)) return FileResult::Failure(Reason("cannot create", to, error));
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) return FileResult::Taken(to);
    if (FileResult renamed = RenameFile(from, to); !renamed) return renamed;
  } else if (::unlink(from.c_str()) != 0) {
    return FileResult::Failure(Reason("cannot remove", from, errno));
  }
  return SyncFolder(ParentFolder(to));
}

int DiskFileSystem::RemoveTemporariesOf(const std::string& path) {
  return RemoveTemporaries(path, [](const std::string&) { return true; });
}

int DiskFileSystem::RemoveTemporaries(const std::string& path,
                                      bool (*removable)(const std::string& name)) {
  namespace fs = std::filesystem;
  const std::string target = fs::path(path).filename().string();
  std::error_code error;
  int removed = 0;
  // Stepped with an error code: a folder that changes or fails meanwhile ends the walk quietly.
  for (fs::directory_iterator entry(ParentFolder(path), error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    std::error_code entryError;
    const std::string name = entry->path().filename().string();
    if (IsTemporaryOf(name, target) && removable(name) &&
        entry->symlink_status(entryError).type() == fs::file_type::regular &&
        fs::remove(entry->path(), entryError)) {
      ++removed;
    }
  }
  return removed;
}

bool DiskFileSystem::IsTemporaryOf(const std::string& name, const std::string& target) {
  const std::string temporary = target + ".tmp";
  if (name == temporary) return true;
  if (!name.starts_with(temporary + ".")) return false;
  // "<pid>.<n>"
  const std::string_view rest = std::string_view(name).substr(temporary.size() + 1);
  const size_t point = rest.find('.');
  return point != std::string_view::npos && AllDigits(rest.substr(0, point)) &&
         AllDigits(rest.substr(point + 1));
}

}  // namespace zorvella
