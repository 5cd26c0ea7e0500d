#include "platform/DiskFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

FileResult DiskFileSystem::ReadFile(const std::string& path, std::string& contents) const {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return FileResult::Failure(Reason("cannot open", path, errno));
  std::string read;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return FileResult::Failure(Reason("cannot read", path, errno));
    }
    if (count == 0) break;
    read.append(buffer, static_cast<size_t>(count));
  }
  contents = std::move(read);
  return FileResult::Success();
}

FileResult DiskFileSystem::ReplaceFile(const std::string& path, const std::string& contents) {
  const std::string temporary = TemporaryPathFor(path);
  {
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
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

}  // namespace zorvella
