#include "platform/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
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
  return FileResult::Success();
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

FileResult DiskFileSystem::ReplaceFile(const std::string& linkOrPath, const std::string& contents) {
  const std::string path = LinkTarget(linkOrPath);
  // A name no other write uses, this process's or another's: created exclusively, never shared.
  std::string temporary;
  int fd = -1;
  constexpr int kMostAttempts = 100;
  for (int attempt = 0; fd < 0 && attempt < kMostAttempts; ++attempt) {
    temporary = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++writes_);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  {
    Descriptor file(fd);
    if (file.get() < 0) return FileResult::Failure(Reason("cannot create", temporary, errno));
    int error = WriteAll(file.get(), contents);
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    if (error == 0) error = file.Close();
    if (error != 0) {
      ::unlink(temporary.c_str());
      return FileResult::Failure(Reason("cannot write", temporary, error));
    }
  }
  if (FileResult renamed = RenameFile(temporary, path); !renamed) {
    ::unlink(temporary.c_str());
    return renamed;
  }
  // The rename lives in the folder's entry list; until that is synced too a power cut may bring
  // back the old file.
  const std::string folder = ParentFolder(path);
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0) return FileResult::Failure(Reason("cannot open folder", folder, errno));
  // Some file systems cannot sync a folder at all; the rename is as durable as they make it.
  if (::fsync(directory.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    return FileResult::Failure(Reason("cannot sync folder", folder, errno));
  }
  return FileResult::Success();
}

FileResult DiskFileSystem::RenameFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return FileResult::Failure(Reason("cannot rename " + from + " to", to, errno));
  }
  return FileResult::Success();
}

int DiskFileSystem::RemoveTemporariesOf(const std::string& linkOrPath) {
  namespace fs = std::filesystem;
  const fs::path path = LinkTarget(linkOrPath);
  const std::string target = path.filename().string();
  std::error_code error;
  int removed = 0;
  // Stepped with an error code: a folder that changes or fails meanwhile ends the walk quietly.
  for (fs::directory_iterator entry(ParentFolder(path.string()), error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    std::error_code entryError;
    if (IsTemporaryOf(entry->path().filename().string(), target) &&
        entry->symlink_status(entryError).type() == fs::file_type::regular &&
        fs::remove(entry->path(), entryError)) {
      ++removed;
    }
  }
  return removed;
}

bool DiskFileSystem::IsTemporaryOf(const std::string& name, const std::string& target) {
  const std::string temporary = target + ".tmp";
  return name == temporary || name.starts_with(temporary + ".");
}

}  // namespace zorvella
