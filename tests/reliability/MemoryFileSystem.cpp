/*
 * Keeps a disk as a map from file path to contents and a set of folder paths. Operations that
 * cannot be done return a failure with a message, and writes() counts successful replaces and
 * renames.
 */
#include "MemoryFileSystem.h"

namespace zorvella {

FileResult MemoryFileSystem::CreateFolder(const std::string& path) {
  if (files_.count(path)) return FileResult::Failure("cannot create folder " + path + ": a file");
  // Creating a folder that already exists succeeds too, since the set ignores duplicates; parent
  // folders are not required.
  folders_.insert(path);
  return FileResult::Success();
}

FileKind MemoryFileSystem::KindOf(const std::string& path) const {
  if (files_.count(path)) return FileKind::File;
  if (folders_.count(path)) return FileKind::Folder;
  return FileKind::Missing;
}

FileResult MemoryFileSystem::ReadFile(const std::string& path, std::string& contents) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return FileResult::Failure("cannot open " + path + ": no such file");
  // Reached only when the file exists, so a failed read leaves the caller's string as it was.
  contents = found->second;
  return FileResult::Success();
}

FileResult MemoryFileSystem::ReplaceFile(const std::string& path, const std::string& contents) {
  if (folders_.count(path)) return FileResult::Failure("cannot replace " + path + ": a folder");
  files_[path] = contents;
  ++writes_;
  return FileResult::Success();
}

FileResult MemoryFileSystem::RenameFile(const std::string& from, const std::string& to) {
  const auto found = files_.find(from);
  if (found == files_.end()) return FileResult::Failure("cannot rename " + from + ": no such file");
  files_[to] = std::move(found->second);
  files_.erase(from);
  ++writes_;
  return FileResult::Success();
}

}  // namespace zorvella
